/*
 * Drives the booster rule the way a player would: a recording panel is registered, the flow starts
 * and hands it a notifier, clicks through that notifier select a booster, and presses of the
 * pointer spend it on the board. What happened is read back from the panel's recorded lines, the
 * destroy groups, the spawned particles, the sounds and the score calls. The content is written as
 * JSON first, and the panel must be there before the flow starts, since the flow announces the
 * boosters to it at the start.
 */
#include "game/rules/BoosterComponent.h"

#include "core/Format.h"
#include "fx/FXSystemAsset.h"
#include "fx/FXSystemComponent.h"
#include "game/board/ScreenSpace.h"
#include "game/data/BoosterUINotifier.h"
#include "game/rules/Booster.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/services/BoosterComponentUI.h"
#include "game/services/UISubsystem.h"
#include "game/support/BoardFixture.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/World.h"

namespace
{
// A booster panel that records the events the rules send it, one line each, and keeps the notifier.
class URecordingBoosterPanel : public UUserWidget, public IBoosterComponentUI
{
    DECLARE_CLASS(URecordingBoosterPanel, UUserWidget)
public:
    // The tests compare these lines word for word, Id first and the count after it: InitBooster 0
    // 2 is booster 0 with two uses.
    void InitBooster(int32 Id, int32 Num) override { Calls.push_back(Format("InitBooster {} {}", Id, Num)); }
    void InitUINotifier(UBoosterUINotifier* InNotifier) override
    {
        Notifier = InNotifier;
        Calls.push_back("InitUINotifier");
    }
    void NotifyBoosterSelect(int32 Id) override { Calls.push_back(Format("Select {}", Id)); }
    void NotifyBoosterDeselect(int32 Id) override { Calls.push_back(Format("Deselect {}", Id)); }
    void NotifyBoosterUsed(int32 Id, int32 NumLeft) override
    {
        Calls.push_back(Format("Used {} {}", Id, NumLeft));
    }

    std::vector<std::string> Calls;
    // Weak, so the panel does not keep the notifier alive; the last test relies on this to see it
    // freed after the flow has gone.
    TWeakObjectPtr<UBoosterUINotifier> Notifier;
};
} // namespace

IMPLEMENT_CLASS(URecordingBoosterPanel, "/Script/Tests.RecordingBoosterPanel")
void URecordingBoosterPanel::DescribeClass(TClassBuilder<URecordingBoosterPanel>&) {}

namespace
{
using FCalls = std::vector<std::string>;

class BoosterComponentTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        WriteInertRefills();
        for (const char* Name : {"P_Hammer", "P_Crystal", "P_Column"})
        {
            Content.Write(Format("FX/{}.json", Name), R"({"Class": "/Script/Engine.ParticleSystem"})");
        }
        // Figures taken by the hammer show P_Hammer through ParticleOnBooster1, those taken by the
        // crystal show P_Crystal through ParticleOnBooster2. P_Column comes from the crystal's own
        // data, so the names tell the two sources apart.
        Content.Write("Data/DA_Visual.json", R"({"Class": "/Script/Vantor.FigureVisualData", "Properties": {
            "TextureData": "/Game/Data/DA_Texture",
            "ParticleOnBooster1": [{"Particle": {"Class": "/Script/Vantor.ParticleSystemData_Cascade",
                "Properties": {"Particle": "/Game/FX/P_Hammer"}}}],
            "ParticleOnBooster2": [{"Particle": {"Class": "/Script/Vantor.ParticleSystemData_Cascade",
                "Properties": {"Particle": "/Game/FX/P_Crystal"}}}]}})");
        // The crystal's data names no layer, yet its column particle is expected at sort priority
        // 9, which comes from this entry.
        Content.Write("Data/DA_Scene.json", R"({"Class": "/Script/Vantor.SceneData", "Properties": {
            "TranslucentAlignment": [["ExplosionFront2", 9]]}})");
        Content.Write("Data/DA_GameData.json", R"({"Class": "/Script/Vantor.GameData", "Properties": {
            "FlowData": "/Game/Data/DA_Flow", "FigureSetData": "/Game/Data/DA_Set",
            "ThemeData": "/Game/Data/DA_Theme", "AudioData": "/Game/Data/DA_Audio",
            "SceneData": "/Game/Data/DA_Scene"}})");
        Content.Write("Data/DA_Hammer.json", R"({"Class": "/Script/Vantor.BoosterDestroySingleData",
            "Properties": {"NumDefault": 2}})");
        // DestroyDelay adds to the destroy time of 0.15 s: 0.15 + 0.25 = 0.4 s until the column
        // leaves.
        Content.Write("Data/DA_Crystal.json", R"({"Class": "/Script/Vantor.BoosterDestroyColumnData",
            "Properties": {"NumDefault": 1, "ParticleCascade": "/Game/FX/P_Column", "DestroyDelay": 0.25}})");
        Content.Write("Data/DA_SpentHammer.json", R"({"Class": "/Script/Vantor.BoosterDestroySingleData",
            "Properties": {"NumDefault": 0}})");
        // The place in this list becomes the booster's Id: hammer 0, crystal 1, spent hammer 2.
        // The clicks and the expected panel lines below use these numbers, so a new booster
        // belongs at the end.
        const std::string Boosters = R"("Boosters": ["/Game/Data/DA_Hammer", "/Game/Data/DA_Crystal",
            "/Game/Data/DA_SpentHammer"])";
        Content.Write("Data/DA_TheBoosters.json",
                      R"({"Class": "/Script/Vantor.BoosterComponentData", "Properties": {)" + Boosters +
                          "}}");
        // The same boosters, but a use does not drop the selection and a click may switch to
        // another booster. The data above leaves both flags out, and the tests show that a use
        // then deselects and a click on another booster is ignored.
        Content.Write("Data/DA_KeptBoosters.json",
                      R"({"Class": "/Script/Vantor.BoosterComponentData", "Properties": {)" + Boosters +
                          R"(, "bDeselectOnEachUse": false, "bCanSelectOtherBooster": true}})");
        WriteFlowData("DA_FlowBoosters", {{"BoosterData", "/Game/Data/DA_TheBoosters"}});
        WriteFlowData("DA_FlowKeptBoosters", {{"BoosterData", "/Game/Data/DA_KeptBoosters"}});
        Content.Write("Data/DA_SwapWhileDestroying.json", R"({"Class": "/Script/Vantor.SwapComponentData",
            "Properties": {"bCanSelectWhenDestroying": true}})");
        WriteFlowData("DA_FlowBoostersSelectWhileDestroying",
                      {{"BoosterData", "/Game/Data/DA_TheBoosters"},
                       {"SwapData", "/Game/Data/DA_SwapWhileDestroying"}});
    }

    // The panel registers before the flow starts, as the game's screen does.
    void StartWithBoosters(const std::vector<std::string>& Rows,
                           const std::string& FlowData = "/Game/Data/DA_FlowBoosters")
    {
        // The panel belongs to the world and not to the flow, so it outlives MatchFlow.reset(). A
        // further call replaces the pointer, so the former panel has to be unregistered before
        // that.
        Panel = CreateWidget<URecordingBoosterPanel>(World);
        GetUISubsystem(World)->RegisterWidget(Panel);
        StartFlow(Rows, FlowData);
    }
    FBoosterComponent& Boosters() const { return *Flow().BoosterComponent; }
    FBooster& Hammer() const { return *Boosters().BoosterRuntimes.at(0); }
    FBooster& Crystal() const { return *Boosters().BoosterRuntimes.at(1); }
    // A click on the panel's button of booster Id.
    void Click(int32 Id) const { Panel->Notifier->NotifyBoosterClicked(Id); }
    // Hands the lines over and leaves the list empty, so the next look shows just what came since.
    // A test that starts the flow and skips this sees the start's lines too.
    FCalls TakePanelCalls() { return std::exchange(Panel->Calls, {}); }
    FScreenRect RectOf(FIntPoint Cell) const { return GetActorScreenRect(FigureAt(Cell), {}); }
    // The particle systems spawned so far, by asset name.
    std::vector<std::string> ParticleNames() const
    {
        std::vector<std::string> Names;
        for (const FParticleSpawnRequest& Spawn : Particles())
        {
            Names.push_back(Spawn.System != nullptr ? Spawn.System->GetName() : "");
        }
        return Names;
    }

    URecordingBoosterPanel* Panel = nullptr;
};

// Every column full and no run anywhere: nothing moves until a booster takes figures.
const std::vector<std::string> Board = {"RGB", "GBR", "RGB"};

// One row of the click table: the clicks go in order to a freshly started flow, Calls holds the
// lines heard after the start's own, and SelectedId is -1 when no booster ends up selected.
struct FClickCase
{
    const char* Name;
    const char* FlowData;
    std::vector<int32> Clicks;
    FCalls Calls;
    int32 SelectedId;
};
// Switching reports the old booster before the new: with the kept data, clicks on 0 and 1 give
// Deselect 0 and then Select 1. Booster 2 has no uses, so a click on it there still drops booster
// 0 but selects nothing in its place.
const FClickCase ClickCases[] = {
    {"a click selects", "DA_FlowBoosters", {0}, {"Select 0"}, 0},
    {"a second click drops it", "DA_FlowBoosters", {0, 0}, {"Select 0", "Deselect 0"}, -1},
    {"another is ignored while one is selected", "DA_FlowBoosters", {0, 1}, {"Select 0"}, 0},
    {"another switches where the data allows it",
     "DA_FlowKeptBoosters",
     {0, 1},
     {"Select 0", "Deselect 0", "Select 1"},
     1},
    {"one without uses only drops the other", "DA_FlowKeptBoosters", {0, 2}, {"Select 0", "Deselect 0"}, -1},
    {"one without uses is never selected", "DA_FlowBoosters", {2}, {}, -1},
    {"an Id no booster has is ignored", "DA_FlowBoosters", {7}, {}, -1},
};
} // namespace

TEST_F(BoosterComponentTest, StartHandsThePanelItsNotifierAndEveryBoosterWithItsUses)
{
    StartWithBoosters(Board);
    EXPECT_EQ(TakePanelCalls(),
              (FCalls{"InitUINotifier", "InitBooster 0 2", "InitBooster 1 1", "InitBooster 2 0"}));
    ASSERT_EQ(Boosters().BoosterRuntimes.size(), 3u);
    for (int32 Id = 0; Id < 3; ++Id)
    {
        EXPECT_EQ(Boosters().BoosterRuntimes[Id]->Id, Id);
    }
    EXPECT_EQ(Hammer().NumLeft, 2);
    EXPECT_EQ(Crystal().NumLeft, 1);
    EXPECT_EQ(Boosters().SelectedBooster, nullptr);
    EXPECT_EQ(Panel->Notifier.Get(), Boosters().Notifier.Get());
}

TEST_F(BoosterComponentTest, WithoutBoostersInItsDataThePanelHearsNothingAndPressesGoToTheFigures)
{
    StartWithBoosters(Board, "/Game/Data/DA_Flow");
    EXPECT_TRUE(Panel->Calls.empty());
    EXPECT_FALSE(Boosters().Notifier.IsValid());
    EXPECT_TRUE(Boosters().BoosterRuntimes.empty());
    PressAt({1, 1});
    EXPECT_EQ(Flow().SelectComponent->SelectedFigure.Get(), FigureAt({1, 1}));
}

TEST_F(BoosterComponentTest, ClicksSelectAndDropBoostersByTheDataAndTheirUses)
{
    for (const FClickCase& Case : ClickCases)
    {
        SCOPED_TRACE(Case.Name);
        StartWithBoosters(Board, Format("/Game/Data/{}", Case.FlowData));
        TakePanelCalls();
        for (int32 Id : Case.Clicks)
        {
            Click(Id);
        }
        EXPECT_EQ(TakePanelCalls(), Case.Calls);
        const FBooster* Selected = Boosters().SelectedBooster;
        EXPECT_EQ(Selected != nullptr ? Selected->Id : -1, Case.SelectedId);
        // Several flows start in this one test, so the old flow and its panel are taken away
        // before the next row; otherwise the next flow would start beside a panel that is no
        // longer looked at.
        MatchFlow.reset();
        GetUISubsystem(World)->UnregisterWidget(Panel);
    }
}

// The hammer takes a figure only while the pointer is strictly inside its rectangle, and only one that
// stands still.
TEST_F(BoosterComponentTest, TheHammerTakesTheStillFigureStrictlyUnderThePointer)
{
    StartWithBoosters(Board);
    const FScreenRect Rect = RectOf({1, 1});
    const FVector2D Centre = (Rect.Min + Rect.Max) * 0.5f;
    // An empty rectangle would put the centre on its own edge and make the strictness checks
    // meaningless.
    ASSERT_LT(Rect.Min.X, Rect.Max.X);
    struct FPointCase
    {
        const char* Name;
        FVector2D Pointer;
        bool bCanUse;
    };
    // The edge points are centred on the other axis, so a single comparison decides them: with X
    // equal to Rect.Min.X the hammer refuses, while half a unit further in on both axes from the
    // corner it accepts.
    for (const FPointCase& Case : {FPointCase{"centre", Centre, true},
                                   FPointCase{"just inside", Rect.Min + FVector2D(0.5f, 0.5f), true},
                                   FPointCase{"left edge", {Rect.Min.X, Centre.Y}, false},
                                   FPointCase{"bottom edge", {Centre.X, Rect.Max.Y}, false},
                                   FPointCase{"off the board", {5.f, 5.f}, false}})
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Hammer().CanUse(Case.Pointer), Case.bCanUse);
    }
    FigureAt({1, 1})->SetFalling(true);
    EXPECT_FALSE(Hammer().CanUse(Centre)) << "falling";
    FigureAt({1, 1})->SetFalling(false);
    FigureAt({1, 1})->SetFallenState(true);
    EXPECT_FALSE(Hammer().CanUse(Centre)) << "resting after its landing";
    FigureAt({1, 1})->SetFallenState(false);
    FigureAt({1, 1})->SetSwapping(true);
    EXPECT_TRUE(Hammer().CanUse(Centre)) << "a swapping figure is taken";
}

// Pooled figures are hidden where they were: neither booster may take them, or a later refill would lose
// its figure to an old booster use.
TEST_F(BoosterComponentTest, NeitherBoosterTakesAPooledFigure)
{
    StartWithBoosters({"R", "G"});
    AFigure* Pooled = FigureAt({0, 1});
    const FScreenRect Rect = RectOf({0, 1});
    const FVector2D Centre = (Rect.Min + Rect.Max) * 0.5f;
    // The actor is hidden and pooled without being moved, so its old rectangle still covers Centre
    // and the pointer's position alone would still pick it.
    Pooled->SetActorHiddenInGame(true);
    Figures->ReturnToPool(Pooled);
    EXPECT_FALSE(Hammer().CanUse(Centre));
    ASSERT_TRUE(Crystal().CanUse(Centre)) << "the figure above is in the screen column";
    Crystal().Use(Centre);
    EXPECT_FALSE(Pooled->GetDestroying());
    EXPECT_TRUE(FigureAt({0, 0})->GetDestroying());
}

// The crystal's column is the screen's: every figure whose rectangle spans the pointer's X, edges
// included, whatever the pointer's Y and whether it moves or not.
TEST_F(BoosterComponentTest, TheCrystalTakesTheScreenColumnWithItsEdges)
{
    StartWithBoosters(Board);
    const FScreenRect Left = RectOf({0, 0});
    const FScreenRect Middle = RectOf({1, 0});
    // Exact equality matters: the case of the shared edge needs one X that is the right edge of
    // column 0 and the left edge of column 1 at once.
    ASSERT_EQ(Left.Max.X, Middle.Min.X) << "the board's figures touch";
    FigureAt({1, 2})->SetFalling(true);
    struct FColumnCase
    {
        const char* Name;
        float X;
        std::vector<FIntPoint> Cells;
    };
    // CanUse answers only yes or no, so Cells serves here just as empty or not empty. Which
    // figures are really taken is checked after the loop, for the shared edge, where two columns
    // of three give six.
    for (const FColumnCase& Case :
         {FColumnCase{"inside", (Middle.Min.X + Middle.Max.X) * 0.5f, {{1, 0}, {1, 1}, {1, 2}}},
          FColumnCase{"the shared edge", Middle.Min.X, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
          FColumnCase{"the board's left edge", Left.Min.X, {{0, 0}, {0, 1}, {0, 2}}},
          FColumnCase{"left of the board", Left.Min.X - 0.5f, {}}})
    {
        SCOPED_TRACE(Case.Name);
        // Far below the board: the pointer's Y plays no part.
        const FVector2D Pointer(Case.X, 1000.f);
        EXPECT_EQ(Crystal().CanUse(Pointer), !Case.Cells.empty());
    }
    const FVector2D Pointer(Middle.Min.X, 1000.f);
    Crystal().Use(Pointer);
    std::vector<FIntPoint> Taken;
    for (const auto& [Figure, Cell] : Figures->Figures)
    {
        if (Figure->GetDestroying())
        {
            Taken.push_back(Cell);
        }
    }
    // The comparison depends on order: the list follows the board's map, row by row and from left
    // to right within a row.
    EXPECT_EQ(Taken, (std::vector<FIntPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
}

TEST_F(BoosterComponentTest, AHammerPressSpendsAUseWithItsParticlesSoundAndPoints)
{
    StartWithBoosters(Board);
    AddRecordingWidget();
    TakePanelCalls();
    Click(0);
    AFigure* Target = FigureAt({1, 1});
    PressAt({1, 1});
    EXPECT_EQ(TakePanelCalls(), (FCalls{"Select 0", "Used 0 1", "Deselect 0"}));
    EXPECT_EQ(Hammer().NumLeft, 1);
    EXPECT_EQ(Boosters().SelectedBooster, nullptr) << "dropped after every use by default";
    EXPECT_EQ(Flow().SelectComponent->SelectedFigure.Get(), nullptr) << "the press went to the booster";
    EXPECT_TRUE(Target->GetDestroying());
    ASSERT_EQ(Flow().DestroyComponent->DestroyGroups.size(), 1u);
    const FDestroyGroup& Group = Flow().DestroyComponent->DestroyGroups[0];
    EXPECT_EQ(Group.Context, EDestroyContext::Booster1);
    EXPECT_EQ(Group.ExtraTime, std::nullopt);
    EXPECT_EQ(ParticleNames(), std::vector<std::string>{"P_Hammer"});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Theme", "BoosterHammerSound"}));
    const FVector2D At = GetActorScreenPosition(Target, {});
    EXPECT_EQ(WidgetCalls.back(), Format("SetScoreBestResult 150"));
    // One figure scores 150 from zero, which also beats the best score, so the best result follows
    // as the last call and the score line is the one before it.
    EXPECT_EQ(WidgetCalls.at(WidgetCalls.size() - 2),
              Format("SetScore 150 150 at {} {} Booster", At.X, At.Y));
}

// The crystal's seven figures score 7 x 150 with the Booster context; they leave after the destroy time
// and the crystal's delay, and its particle runs along the column at the pointer's height.
TEST_F(BoosterComponentTest, ACrystalPressTakesTheColumnWithItsDelayParticleSoundAndPoints)
{
    StartWithBoosters({"RG", "GR", "RG", "GR", "RG", "GR", "RG"});
    // A best score above the 1050 of this press keeps the best result call away, so the whole list
    // of widget calls can be compared with one line.
    Flow().ScoreComponent->BestScore = 5000;
    AddRecordingWidget();
    Click(1);
    const FScreenRect Rect = RectOf({0, 3});
    // Ten to the right of the column's centre, so that a particle placed at the pointer's X would
    // differ from one placed at the column's.
    const FVector2D Pointer((Rect.Min.X + Rect.Max.X) * 0.5f + 10.f, Rect.Min.Y + 5.f);
    MovePointer(Pointer);
    PressPointer();
    EXPECT_EQ(Crystal().NumLeft, 0);
    ASSERT_EQ(Flow().DestroyComponent->DestroyGroups.size(), 1u);
    const FDestroyGroup& Group = Flow().DestroyComponent->DestroyGroups[0];
    EXPECT_EQ(Group.Figures.size(), 7u);
    EXPECT_EQ(Group.Context, EDestroyContext::Booster2);
    EXPECT_EQ(Group.TotalTime, 0.15f + 0.25f);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Theme", "BoosterCrystalSound"}));
    const FVector2D At = GetActorScreenPosition(FigureAt({0, 0}), {});
    EXPECT_EQ(WidgetCalls, (FCalls{Format("SetScore 1050 1050 at {} {} Booster", At.X, At.Y)}));

    // The seven figures' particles come first and the column's last; Particles().back() below
    // counts on that.
    ASSERT_EQ(ParticleNames(), (std::vector<std::string>{"P_Crystal", "P_Crystal", "P_Crystal", "P_Crystal",
                                                         "P_Crystal", "P_Crystal", "P_Crystal", "P_Column"}));
    FVector World;
    FVector Direction;
    ASSERT_TRUE(UGameplayStatics::DeprojectScreenToWorld(this->World->GetFirstPlayerController(), Pointer,
                                                         World, Direction));
    const FParticleSpawnRequest& Column = Particles().back();
    EXPECT_EQ(Column.Location, FVector(FigureAt({0, 0})->GetActorLocation().X, World.Y, World.Z))
        << "at the column's X, not the pointer's";
    EXPECT_TRUE(Column.bAutoDestroy);
    EXPECT_TRUE(Column.bAutoRelease);
    ASSERT_NE(Column.Component.Get(), nullptr);
    EXPECT_EQ(Column.Component->GetTranslucentSortPriority(), 9);

    Step(25);
    EXPECT_NE(FigureAt({0, 6}), nullptr) << "0.4 s is twenty-six frames";
    Step();
    EXPECT_TRUE(Flow().DestroyComponent->DestroyGroups.empty());
}

// A press that finds nothing for the selected booster does nothing at all: the use is kept, the booster
// stays selected and no figure takes the press.
TEST_F(BoosterComponentTest, ARefusedUseSwallowsThePressAndKeepsTheBoosterSelected)
{
    StartWithBoosters(Board);
    Click(0);
    TakePanelCalls();
    FigureAt({1, 1})->SetFallenState(true);
    PressAt({1, 1});
    MovePointer({5.f, 5.f});
    PressPointer();
    EXPECT_EQ(Hammer().NumLeft, 2);
    EXPECT_EQ(Boosters().SelectedBooster, &Hammer());
    EXPECT_TRUE(Panel->Calls.empty());
    EXPECT_EQ(Flow().SelectComponent->SelectedFigure.Get(), nullptr);
    EXPECT_TRUE(Flow().DestroyComponent->DestroyGroups.empty());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Theme"});
}

// While the board moves the booster waits: the press goes to the figures as if none were selected (here
// the data lets a figure be taken while another is destroyed).
TEST_F(BoosterComponentTest, APressOnABusyBoardGoesToTheFigures)
{
    StartWithBoosters(Board, "/Game/Data/DA_FlowBoostersSelectWhileDestroying");
    Click(0);
    // The delay of 1 s keeps the request waiting while the press comes, so the board is busy
    // before the figure has started to go.
    Flow().DestroyComponent->DestroyFigures({FigureAt({0, 0})}, EDestroyContext::Default, 1.f);
    PressAt({2, 2});
    EXPECT_EQ(Flow().SelectComponent->SelectedFigure.Get(), FigureAt({2, 2}));
    EXPECT_EQ(Hammer().NumLeft, 2);
    EXPECT_EQ(Boosters().SelectedBooster, &Hammer());
}

// Kept after a use while it has uses and finds figures there; the last use drops it, and a booster without
// uses is never selected again nor spent below none.
TEST_F(BoosterComponentTest, ABoosterKeptAfterItsUsesIsDroppedByItsLastOne)
{
    StartWithBoosters({"RGB", "GBR", "RGB", "GBR"}, "/Game/Data/DA_FlowKeptBoosters");
    Click(0);
    TakePanelCalls();
    PressAt({0, 3});
    EXPECT_EQ(TakePanelCalls(), FCalls{"Used 0 1"}) << "the destroying figure is still under the pointer";
    EXPECT_EQ(Boosters().SelectedBooster, &Hammer());
    // Long enough for the figure to go and the column to refill and come to rest; on a board still
    // moving the next press would go to the figures and spend nothing.
    Step(40);
    PressAt({2, 3});
    EXPECT_EQ(TakePanelCalls(), (FCalls{"Used 0 0", "Deselect 0"}));
    EXPECT_EQ(Hammer().NumLeft, 0);
    Step(40);
    Click(0);
    EXPECT_EQ(Boosters().SelectedBooster, nullptr);
    // Called past the panel and the pointer, with no booster selected, to show that the rule
    // itself refuses.
    Boosters().UseSelectedBooster(OnScreen({1, 1}));
    EXPECT_EQ(Hammer().NumLeft, 0);
    EXPECT_TRUE(Panel->Calls.empty());
}

TEST_F(BoosterComponentTest, AnExplodeFigureTakenByABoosterExplodesWithTheComboOfTheUse)
{
    StartWithBoosters({"RGB", "G*R", "RGB"});
    // Set by hand, so that the 2 found in the explosion's copy can be traced to the combo at the
    // press.
    Flow().ComboComponent->AccumulatedCombo = 2;
    Click(0);
    PressAt({1, 1});
    const FExplosionComponent& Explosion = *Flow().ExplosionComponent;
    EXPECT_EQ(Explosion.AccumulatedComboCopy, 2);
    EXPECT_EQ(Explosion.MaxComboCopy, 5);
    // No frame has run since the press, so the explosion is still queued.
    EXPECT_EQ(Explosion.PendingExplosions, std::vector<AFigure*>{FigureAt({1, 1})});
}

// The flow may go while the world and its panel live on: the panel's notifier goes with the booster rule,
// and a click that still reaches it calls nothing.
TEST_F(BoosterComponentTest, TheClickBindingAndTheNotifierEndWithTheFlow)
{
    StartWithBoosters(Board);
    // Kept as a plain pointer because Boosters() goes through the flow, which is gone after the
    // reset.
    UBoosterUINotifier* Notifier = Boosters().Notifier.Get();
    ASSERT_NE(Notifier, nullptr);
    EXPECT_EQ(Notifier->GetOuter(), Game);
    TakePanelCalls();
    MatchFlow.reset();
    EXPECT_TRUE(Notifier->IsPendingKill());
    // The object is only marked until a collect frees it, so it can still be called here. After
    // the Step below the plain pointer must not be used, and the check goes through the panel's
    // weak one.
    Notifier->NotifyBoosterClicked(0);
    EXPECT_TRUE(Panel->Calls.empty());
    Step();
    EXPECT_FALSE(Panel->Notifier.IsValid()) << "freed with the frame's collect";
}
