/*
 * Sets off explode figures on a 5 × 5 board and checks what the explosion leaves in the destroy
 * queues, the score, the combo counters and the recorded sounds, shakes and rumbles.
 * StartWithCombo picks the data by flow path and sets the combo copy that decides the reach: 0
 * takes the figure alone, 1 to 4 the rings the data gives, 5 the full shape at once. Tests that
 * call Explode directly read the groups before time runs; those that use AddPendingExplosion and
 * Step also cover queueing and timing. The table tests restart the fixture for each case.
 */
#include "game/rules/ExplosionComponent.h"

#include "core/Math.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/ScoreComponent.h"
#include "game/support/BoardFixture.h"

#include <algorithm>

namespace
{
using FCells = std::vector<FIntPoint>;

// One destroy record as a test reads it: the cells of its figures, its time and its extra time.
struct FRecord
{
    FCells Cells;
    float TotalTime = 0.f;
    // An expected record must set this: ExpectRecords checks for a value on the actual side and
    // then dereferences both.
    std::optional<float> ExtraTime;
    // Expected records that stop after the extra time get this default, so the ring tables check
    // the context without listing it.
    EDestroyContext Context = EDestroyContext::Explode;
};

// The expected times below are sums of these three, and they have to agree with the data the flows
// load. A lone figure takes 0.15 + 0.05 = 0.2 s.
constexpr float DestroyTime = 0.15f;
constexpr float RingDelay = 0.085f;
constexpr float ExplodeDelay = 0.05f;

class ExplosionComponentTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        WriteInertRefills();
        WriteExplosionFlow("Radius2", R"("ExplodeGenericComboToPointMap": [[3, 2]])");
        // A pair in the map is combo, then radius: combo 2 reaches radius 2 here. The other two
        // flags turn the rings from crosses into squares and let each ring leave by itself.
        WriteExplosionFlow("SquareNoWait", R"("ExplodeGenericComboToPointMap": [[2, 2]],
            "bExplodeGenericByCross": false, "bWaitDestroyingFigures": false)");
        WriteExplosionFlow("Radius0", R"("ExplodeGenericComboToPointMap": [[1, 0]])");
        // The mode serves as both the file suffix and the property value, so
        // /Game/Data/DA_FlowCross is the flow with ExplodeMaxMode "Cross".
        for (const char* Mode : {"Cross", "Square", "All"})
        {
            WriteExplosionFlow(Mode, Format(R"("ExplodeMaxMode": "{}")", Mode));
        }
    }
    // A flow named DA_Flow<Name> whose explosion data has Properties.
    void WriteExplosionFlow(const std::string& Name, const std::string& Properties)
    {
        // Properties is pasted between the braces as it stands, so it must be JSON members
        // separated by commas, without braces of its own.
        Content.Write("Data/DA_Explosion" + Name + ".json",
                      R"({"Class": "/Script/Vantor.ExplosionComponentData", "Properties": {)" + Properties +
                          "}}");
        WriteFlowData("DA_Flow" + Name, {{"ExplosionData", "/Game/Data/DA_Explosion" + Name}});
    }

    // Starts the flow on a board with the explode figure in the middle, the combo copy taken as a press
    // takes it, and the combo counters away from where a reset puts them.
    void StartWithCombo(int32 Combo, const std::string& FlowData = "/Game/Data/DA_Flow",
                        const std::vector<std::string>& Rows = Board)
    {
        StartFlow(Rows, FlowData);
        // These are set after StartFlow because the components belong to the flow it starts. With
        // the maximum at 5, a Combo of 5 gives the full explosion and 1 to 4 give rings.
        Flow().ExplosionComponent->AccumulatedComboCopy = Combo;
        Flow().ExplosionComponent->MaxComboCopy = 5;
        // A used-up combo reads countdown 1, current 0, accumulated 0. Starting from 0 and 1 lets
        // a test tell a reset from counters nobody touched.
        Flow().ComboComponent->ComboCountdown = 0;
        Flow().ComboComponent->CurrentCombo = 1;
        Flow().ComboComponent->AccumulatedCombo = Combo;
        // Taken last, so that Played leaves out the sounds of earlier cases and of the start
        // itself.
        SoundsAtStart = Sounds().size();
    }
    FExplosionComponent& Explosion() const { return *Flow().ExplosionComponent; }
    FDestroyComponent& Destroy() const { return *Flow().DestroyComponent; }

    std::vector<FRecord> Read(const std::vector<FDestroyGroup>& Groups) const
    {
        std::vector<FRecord> Records;
        for (const FDestroyGroup& Group : Groups)
        {
            FRecord Record{{}, Group.TotalTime, Group.ExtraTime, Group.Context};
            for (const FFigureRef& Ref : Group.Figures)
            {
                // The cell is looked up in the board's map and dereferenced unchecked, so groups
                // must be read while their figures are still on the board.
                Record.Cells.push_back(*Figures->Figures.Find(Ref.Figure));
            }
            Records.push_back(Record);
        }
        return Records;
    }
    static void ExpectRecords(const std::vector<FRecord>& Actual, const std::vector<FRecord>& Expected,
                              const char* Name)
    {
        // The loop indexes both lists together, so their sizes must match first. A failed ASSERT
        // leaves this helper but not the calling test.
        ASSERT_EQ(Actual.size(), Expected.size()) << Name;
        for (size_t Index = 0; Index < Actual.size(); ++Index)
        {
            // Cells are compared in order, so the expected lists must follow the order in which
            // the explosion collects them, not just hold the same cells.
            EXPECT_EQ(Actual[Index].Cells, Expected[Index].Cells) << Name << ", record " << Index;
            EXPECT_FLOAT_EQ(Actual[Index].TotalTime, Expected[Index].TotalTime)
                << Name << ", record " << Index;
            ASSERT_TRUE(Actual[Index].ExtraTime.has_value()) << Name;
            EXPECT_FLOAT_EQ(*Actual[Index].ExtraTime, *Expected[Index].ExtraTime)
                << Name << ", record " << Index;
            EXPECT_EQ(Actual[Index].Context, Expected[Index].Context) << Name << ", record " << Index;
        }
    }
    // How often Sound played since the flow started (the recording backend outlives a case of a table).
    int32 Played(const char* Sound) const
    {
        const std::vector<std::string> All = Sounds();
        return static_cast<int32>(
            std::count(All.begin() + static_cast<std::ptrdiff_t>(SoundsAtStart), All.end(), Sound));
    }

    // A 5 × 5 board without runs, the explode figure in the middle.
    inline static const std::vector<std::string> Board = {"RGBYR", "GBYRG", "BY*GB", "YRGBY", "RGBYR"};
    // Points are column, then row, from 0. From here radius 2 just reaches the edges, so no
    // expected ring is cut off by the board.
    static constexpr FIntPoint Centre{2, 2};
    // A constant source keeps random draws the same from run to run.
    FScopedRandomSource Random{[] { return 0; }};
    size_t SoundsAtStart = 0;
};
} // namespace

// Without an accumulated combo the figure goes alone, after the destroy time and the explosion delay,
// and the combo is left as it is. A figure queued twice explodes twice but leaves the board once.
TEST_F(ExplosionComponentTest, WithoutAComboTheFigureExplodesAloneAndLeavesTheComboAlone)
{
    StartWithCombo(0);
    AFigure* Bomb = FigureAt(Centre);
    Explosion().AddPendingExplosion(Bomb);
    Explosion().AddPendingExplosion(Bomb);
    Step();
    EXPECT_TRUE(Explosion().PendingExplosions.empty());
    EXPECT_EQ(Played("ExplodeSound"), 2);
    EXPECT_EQ(Shakes(), (std::vector<std::string>{"CameraShakeExplode", "CameraShakeExplode"}));
    EXPECT_TRUE(Rumbles().empty());
    EXPECT_EQ(Explosion().InProgressFigures, (std::vector<AFigure*>{Bomb, Bomb}));
    // Both groups hold the same figure with the full 0.2 s; the second explosion adds a group but
    // no score.
    const FRecord Alone{{Centre}, DestroyTime + ExplodeDelay, ExplodeDelay};
    ExpectRecords(Read(Destroy().DestroyGroups), {Alone, Alone}, "pressed twice");
    EXPECT_FALSE(FigureAt({1, 2})->GetDestroying());
    EXPECT_EQ(Flow().ScoreComponent->CurrentScore, 100) << "the second explosion finds its figure destroying";
    EXPECT_EQ(Flow().ComboComponent->ComboCountdown, 0);
    EXPECT_EQ(Flow().ComboComponent->CurrentCombo, 1);

    // Counting the step that exploded it, the figure is still there after 1 + 11 = 12 steps and
    // gone after the 13th.
    Step(11);
    EXPECT_TRUE(Figures->IsOnBoard(Bomb)) << "0.2 s is twelve frames and a part";
    Step();
    EXPECT_FALSE(Figures->IsOnBoard(Bomb));
    // Two groups held the figure, yet it must enter the pool once; a second entry would let one
    // figure be handed out twice.
    EXPECT_EQ(Figures->Pool, std::vector<AFigure*>{Bomb});
    Step();
    EXPECT_TRUE(Explosion().InProgressFigures.empty()) << "both destroy queues are empty";
    EXPECT_EQ(Explosion().AccumulatedComboCopy, 0);
}

// Below the maximum the figure goes first and its rings follow, each waiting one ring delay more; with
// bWaitDestroyingFigures every ring leaves the board with the outermost one.
TEST_F(ExplosionComponentTest, BelowTheMaximumTheRingsGoOneAfterTheOther)
{
    struct FCase
    {
        const char* Name;
        const char* FlowData;
        int32 Combo;
        int32 Score;
        std::vector<FRecord> Running;
        std::vector<FRecord> Waiting;
    };
    // Crosses list left, right, up, down; the squares below go column by column from the top.
    const FCells Ring1Cross = {{1, 2}, {3, 2}, {2, 1}, {2, 3}};
    const FCells Ring2Cross = {{0, 2}, {4, 2}, {2, 0}, {2, 4}};
    const FCells Ring1Square = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    const FCells Ring2Square = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 4}, {2, 0},
                                {2, 4}, {3, 0}, {3, 4}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}};
    // For a waiting group the first time is the wait before it starts, and the destroy time comes
    // on top. With radius 2 and waiting, the centre takes 0.15 + 0.17 + 0.05 = 0.37 s, ring 1
    // takes 0.085 + 0.15 + 0.135 = 0.37 s and ring 2 takes 0.17 + 0.15 + 0.05 = 0.37 s. Without
    // waiting, ring 1 is done at 0.285 s, while the centre still stays until 0.37 s.
    const std::vector<FCase> Cases = {
        {"a combo without an entry: radius 1, by cross",
         "/Game/Data/DA_Flow",
         4,
         500,
         {{{Centre}, DestroyTime + RingDelay + ExplodeDelay, RingDelay + ExplodeDelay}},
         {{Ring1Cross, RingDelay, ExplodeDelay}}},
        {"radius 2 from the map, waiting for the outer ring",
         "/Game/Data/DA_FlowRadius2",
         3,
         900,
         {{{Centre}, DestroyTime + 2 * RingDelay + ExplodeDelay, 2 * RingDelay + ExplodeDelay}},
         {{Ring1Cross, RingDelay, RingDelay + ExplodeDelay}, {Ring2Cross, 2 * RingDelay, ExplodeDelay}}},
        {"radius 2 by square, each ring on its own",
         "/Game/Data/DA_FlowSquareNoWait",
         2,
         2500,
         {{{Centre}, DestroyTime + 2 * RingDelay + ExplodeDelay, 2 * RingDelay + ExplodeDelay}},
         {{Ring1Square, RingDelay, ExplodeDelay}, {Ring2Square, 2 * RingDelay, ExplodeDelay}}},
        {"radius 0 from the map: the figure alone",
         "/Game/Data/DA_FlowRadius0",
         1,
         100,
         {{{Centre}, DestroyTime + ExplodeDelay, ExplodeDelay}},
         {}},
    };
    for (const FCase& Case : Cases)
    {
        TearDown();
        SetUp();
        StartWithCombo(Case.Combo, Case.FlowData);
        // Called directly instead of through the queue, so the groups are read before a step can
        // start a ring.
        Explosion().Explode(FigureAt(Centre));
        ExpectRecords(Read(Destroy().DestroyGroups), Case.Running, Case.Name);
        ExpectRecords(Read(Destroy().DelayedDestroyGroups), Case.Waiting, Case.Name);
        EXPECT_EQ(Played("ExplodeSound"), 1) << Case.Name;
        EXPECT_EQ(Shakes(), std::vector<std::string>{"CameraShakeExplode"}) << Case.Name;
        // Points for the rings are given at once, while they still wait: radius 2 by cross is 1 +
        // 4 + 4 = 9 figures, 900 points.
        EXPECT_EQ(Flow().ScoreComponent->CurrentScore, Case.Score)
            << Case.Name << ": every figure within reach";
        EXPECT_EQ(Flow().ComboComponent->ComboCountdown, 1) << Case.Name << ": the combo is used up";
        EXPECT_EQ(Flow().ComboComponent->CurrentCombo, 0) << Case.Name;
        EXPECT_EQ(Flow().ComboComponent->AccumulatedCombo, 0) << Case.Name;
        // Explode figures caught later in the chain still need the copy; the first test shows it
        // at 0 once the destroy queues have emptied.
        EXPECT_EQ(Explosion().AccumulatedComboCopy, Case.Combo) << Case.Name << ": the copy stays";
    }
}

// While its ring waits, a caught figure is only marked as pre-destroying; it turns to destroying
// in step 6. Both figures are still there after step 17 and gone after step 19, which leaves room
// for the two timers to round to different frames.
TEST_F(ExplosionComponentTest, TheFirstRingStartsARingDelayLaterAndLeavesWithTheFigure)
{
    StartWithCombo(2);
    AFigure* Bomb = FigureAt(Centre);
    AFigure* Neighbour = FigureAt({1, 2});
    Explosion().AddPendingExplosion(Bomb);
    Step(5);
    EXPECT_TRUE(Neighbour->GetPreDestroying());
    EXPECT_FALSE(Neighbour->GetDestroying());
    Step();
    EXPECT_TRUE(Neighbour->GetDestroying()) << "0.085 s is five frames and a part";
    Step(11);
    EXPECT_TRUE(Figures->IsOnBoard(Neighbour));
    EXPECT_TRUE(Figures->IsOnBoard(Bomb));
    Step(2);
    EXPECT_FALSE(Figures->IsOnBoard(Neighbour));
    EXPECT_FALSE(Figures->IsOnBoard(Bomb)) << "0.285 s after the explosion, within a frame of its ring";
}

// At the maximum combo the shape of ExplodeMaxMode goes at once, with the exploding figure last; only the
// whole board takes moving figures too.
TEST_F(ExplosionComponentTest, AtTheMaximumTheShapeOfTheDataGoesAtOnce)
{
    struct FCase
    {
        const char* FlowData;
        size_t Figures;
    };
    const std::vector<FCase> Cases = {
        {"/Game/Data/DA_FlowCross", 9},
        {"/Game/Data/DA_FlowSquare", 24},
        {"/Game/Data/DA_Flow", 21},
        {"/Game/Data/DA_FlowAll", 25},
    };
    for (const FCase& Case : Cases)
    {
        TearDown();
        SetUp();
        StartWithCombo(5, Case.FlowData);
        // A moving figure in the corner tells the modes apart: the square gets 25 - 1 = 24, the
        // whole board keeps 25, and the cross, 5 + 5 - 1 = 9, does not reach the corner.
        FigureAt({0, 0})->SetSwapping(true);
        AFigure* Bomb = FigureAt(Centre);
        Explosion().Explode(Bomb);
        ASSERT_EQ(Destroy().DestroyGroups.size(), 1u) << Case.FlowData;
        const FDestroyGroup& Group = Destroy().DestroyGroups[0];
        EXPECT_EQ(Group.Figures.size(), Case.Figures) << Case.FlowData;
        EXPECT_EQ(Group.Figures.back().Figure, Bomb) << Case.FlowData;
        // The exploding figure is itself part of the shape, so it must be moved to the end, not
        // added a second time.
        EXPECT_EQ(std::count(Group.Figures.begin(), Group.Figures.end(), FFigureRef(Bomb)), 1)
            << Case.FlowData;
        EXPECT_EQ(Group.Context, EDestroyContext::ExplodeAll);
        // A full explosion adds 0.1 s to the destroy time, where a ring explosion adds
        // ExplodeDelay.
        EXPECT_FLOAT_EQ(Group.TotalTime, DestroyTime + 0.1f);
        EXPECT_EQ(Played("ExplodeMaxSound"), 1) << Case.FlowData;
        EXPECT_EQ(Shakes(), std::vector<std::string>{"CameraShakeExplodeAll"}) << Case.FlowData;
        EXPECT_EQ(Rumbles(), std::vector<std::string>{"ForceFeedbackLarge"}) << Case.FlowData;
        EXPECT_EQ(Flow().ScoreComponent->CurrentScore, static_cast<int32>(Case.Figures) * 100)
            << Case.FlowData;
        EXPECT_EQ(Flow().ComboComponent->ComboCountdown, 1) << Case.FlowData;
        EXPECT_EQ(Flow().ComboComponent->AccumulatedCombo, 0) << Case.FlowData;
    }
}

// An explode figure caught by an explosion explodes in turn, with the same combo copy: a full explosion
// catches it at once and it waits ExplodeMaxDelayAccumulate; a ring catches it when the ring starts.
TEST_F(ExplosionComponentTest, ExplodeFiguresCaughtByAnExplosionChainWithTheSameCopy)
{
    const std::vector<std::string> TwoBombs = {"RGBYR", "GBYRG", "BY**B", "YRGBY", "RGBYR"};
    StartWithCombo(5, "/Game/Data/DA_Flow", TwoBombs);
    AFigure* First = FigureAt(Centre);
    AFigure* Second = FigureAt({3, 2});
    Explosion().AddPendingExplosion(First);
    Step();
    EXPECT_EQ(Played("ExplodeMaxSound"), 2) << "in the same explosion step";
    // The order is that of exploding, the queued figure before the one it caught.
    EXPECT_EQ(Explosion().InProgressFigures, (std::vector<AFigure*>{First, Second}));
    ASSERT_EQ(Destroy().DelayedDestroyGroups.size(), 1u);
    EXPECT_EQ(Destroy().DelayedDestroyGroups[0].Figures.back().Figure, Second);
    EXPECT_FLOAT_EQ(Destroy().DelayedDestroyGroups[0].TotalTime, 0.1f);

    TearDown();
    SetUp();
    StartWithCombo(2, "/Game/Data/DA_Flow", TwoBombs);
    // The restart built a new board, so the pointers from the first half must be fetched again.
    First = FigureAt(Centre);
    Second = FigureAt({3, 2});
    Explosion().AddPendingExplosion(First);
    Step(6);
    EXPECT_EQ(Explosion().PendingExplosions, std::vector<AFigure*>{Second}) << "its ring has started";
    EXPECT_EQ(Played("ExplodeSound"), 1);
    // The ring started after this frame's queue had been worked through, so the caught figure
    // explodes one step later, unlike in a full explosion.
    Step();
    EXPECT_EQ(Played("ExplodeSound"), 2);
    EXPECT_EQ(Explosion().InProgressFigures, (std::vector<AFigure*>{First, Second}));
    EXPECT_TRUE(Second->GetDestroying());
}

// A figure can leave the board between being queued and exploding. Its entry is then dropped
// without sound, shake or destroy group, and the combo is not used up.
TEST_F(ExplosionComponentTest, AFigureOffTheBoardDoesNotExplode)
{
    StartWithCombo(5);
    AFigure* Bomb = FigureAt(Centre);
    // Moved by hand from the board's map to the pool, where the first test finds a figure after
    // its destruction.
    Figures->Figures.Remove(Bomb);
    Figures->Pool.push_back(Bomb);
    Explosion().AddPendingExplosion(Bomb);
    Step();
    EXPECT_TRUE(Explosion().PendingExplosions.empty());
    // The sum covers both kinds of explosion, whichever the combo of 5 would have chosen.
    EXPECT_EQ(Played("ExplodeSound") + Played("ExplodeMaxSound"), 0);
    EXPECT_TRUE(Shakes().empty());
    EXPECT_FALSE(Destroy().HasDestroyInProgress());
    EXPECT_EQ(Flow().ComboComponent->ComboCountdown, 0);
}
