/*
 * Checks how runs are found on a board and what a match then sets off. One part calls the static
 * FindMatchLine on boards that are merely placed, with no flow running, and compares cells in
 * exact order. The rest starts a flow, sets the combo counters by hand, calls CheckMatches and
 * reads back the matched figures, broadcasts, sounds, shakes, rumbles and widget calls. Those
 * recordings keep growing from one flow to the next, so table-driven tests go through StartCase,
 * which notes where each case begins. Counters and listeners have to be set after the flow starts
 * and before the check, because everything is reported during that call.
 */
#include "game/rules/MatchComponent.h"

#include "game/data/FlowData_Match.h"
#include "game/rules/ComboComponent.h"
#include "game/support/BoardFixture.h"

#include <algorithm>

namespace
{
using FLines = std::vector<std::string>;
using FCells = std::vector<FIntPoint>;

class MatchComponentTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        WriteFlowData("DA_FlowWithoutCombo", {{"ComboData", ""}});
        Content.Write("Data/DA_MatchOfOne.json",
                      R"({"Class": "/Script/Vantor.MatchComponentData", "Properties": {"MatchValue": 1}})");
        WriteFlowData("DA_FlowMatchingSingles", {{"MatchData", "/Game/Data/DA_MatchOfOne"}});
    }

    // Keeps the order of the figures given, so a comparison checks the order of the search and not
    // just its members. Each figure must still be in the live map, since the lookup's result is
    // dereferenced.
    FCells CellsOf(const std::vector<AFigure*>& Matched) const
    {
        FCells Cells;
        for (AFigure* Figure : Matched)
        {
            Cells.push_back(*Figures->Figures.Find(Figure));
        }
        return Cells;
    }
    std::vector<AFigure*> FiguresAt(const FCells& Cells) const
    {
        std::vector<AFigure*> Found;
        for (FIntPoint Cell : Cells)
        {
            Found.push_back(FigureAt(Cell));
        }
        return Found;
    }
    // A case of a table on a board of its own, in a flow of its own.
    void StartCase(const FLines& Rows)
    {
        MatchFlow.reset();
        StartFlow(Rows);
        // Taken after the flow has started, so that what the start itself plays, such as Theme, is
        // not counted as the case's own.
        SoundsBefore = Sounds().size();
        ShakesBefore = Shakes().size();
        RumblesBefore = Rumbles().size();
        WidgetCalls.clear();
    }
    // Before must not exceed the number of lines. With Theme and MatchSound recorded and Before at
    // 1, only MatchSound is returned.
    static FLines Since(const FLines& Lines, size_t Before)
    {
        return FLines(Lines.begin() + Before, Lines.end());
    }
    FLines CaseSounds() const { return Since(Sounds(), SoundsBefore); }
    FLines CaseShakes() const { return Since(Shakes(), ShakesBefore); }
    FLines CaseRumbles() const { return Since(Rumbles(), RumblesBefore); }

    // Dereferences the component, so a flow that was refused one has to be asked through
    // Flow().MatchComponent instead, as the run-of-one test does.
    FMatchComponent& Match() const { return *Flow().MatchComponent; }
    FComboComponent& Combo() const { return *Flow().ComboComponent; }

    size_t SoundsBefore = 0;
    size_t ShakesBefore = 0;
    size_t RumblesBefore = 0;
};

using FSetFlag = void (AFigure::*)(bool);
// A state to switch on for the figure on Cell before the search; Set points to the AFigure setter,
// which is called with true.
struct FFlag
{
    FIntPoint Cell;
    FSetFlag Set;
};
} // namespace

TEST_F(MatchComponentTest, FindMatchLineKeepsTheRunsThroughAFigureInProbingOrder)
{
    struct FCase
    {
        const char* Name;
        FLines Rows;
        FIntPoint Cell;
        std::vector<FFlag> Flags;
        FCells Expected;
    };
    // Cells are column, then row, with rows growing downward. The row's run comes before the
    // column's, and a figure shared by both is listed with the row only: in the L, (1, 2), (2, 2)
    // and the corner (0, 2) come first, then (0, 1) and (0, 0) going up. Where the searched figure
    // is itself falling, fallen or being destroyed, it still counts toward the three needed but is
    // not returned, which is why those cases expect two cells.
    const FCase Cases[] = {
        {"a row: left, then right, nearest first, then the figure",
         {"RRRRG"},
         {1, 0},
         {},
         {{0, 0}, {2, 0}, {3, 0}, {1, 0}}},
        {"a column: up, then down, then the figure",
         {"R", "R", "R", "G"},
         {0, 1},
         {},
         {{0, 0}, {0, 2}, {0, 1}}},
        {"an L: both lines, the corner once",
         {"R..", "R..", "RRR"},
         {0, 2},
         {},
         {{1, 2}, {2, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {"a T: both lines, the joint once",
         {"RRR", "GRG", "BRB"},
         {1, 0},
         {},
         {{0, 0}, {2, 0}, {1, 0}, {1, 1}, {1, 2}}},
        {"a run of five from its middle", {"RRRRR"}, {2, 0}, {}, {{1, 0}, {0, 0}, {3, 0}, {4, 0}, {2, 0}}},
        {"the lines are counted apart: one left and one above make no run", {".R", "RR"}, {1, 1}, {}, {}},
        {"a shorter run is none", {"RRG"}, {0, 0}, {}, {}},
        {"other kinds end the line", {"RRGR"}, {0, 0}, {}, {}},
        {"a figure that does not match starts no run", {"***"}, {1, 0}, {}, {}},
        {"a block figure matches", {"XXX"}, {0, 0}, {}, {{1, 0}, {2, 0}, {0, 0}}},
        {"a falling figure lets the run pass through it and is left out",
         {"RRR"},
         {1, 0},
         {{{1, 0}, &AFigure::SetFalling}},
         {{0, 0}, {2, 0}}},
        {"so does a fallen one", {"RRR"}, {1, 0}, {{{1, 0}, &AFigure::SetFallenState}}, {{0, 0}, {2, 0}}},
        {"and one being destroyed", {"RRR"}, {1, 0}, {{{1, 0}, &AFigure::SetDestroying}}, {{0, 0}, {2, 0}}},
        {"a falling neighbour ends the line", {"RRRR"}, {0, 0}, {{{1, 0}, &AFigure::SetFalling}}, {}},
        {"a fallen neighbour ends the line", {"RRRR"}, {0, 0}, {{{1, 0}, &AFigure::SetFallenState}}, {}},
        {"a neighbour being destroyed ends the line",
         {"RRRR"},
         {0, 0},
         {{{1, 0}, &AFigure::SetDestroying}},
         {}},
        {"swapping and waiting to be destroyed do not",
         {"RRR"},
         {0, 0},
         {{{1, 0}, &AFigure::SetSwapping}, {{2, 0}, &AFigure::SetPreDestroying}},
         {{1, 0}, {2, 0}, {0, 0}}},
    };
    for (const FCase& Case : Cases)
    {
        PlaceBoard(Case.Rows);
        for (const FFlag& Flag : Case.Flags)
        {
            (FigureAt(Flag.Cell)->*Flag.Set)(true);
        }
        // EXPECT_EQ on vectors compares element by element, so a right set of cells in another
        // order fails too.
        EXPECT_EQ(CellsOf(FMatchComponent::FindMatchLine(FigureAt(Case.Cell), 3, Figures->Figures)),
                  Case.Expected)
            << Case.Name;
    }
}

TEST_F(MatchComponentTest, FindMatchLineReadsTheMapItIsGiven)
{
    PlaceBoard({"RGRR"});
    FFigureMap Exchanged = Figures->Figures;
    // Only the copy changes. In it the first R stands on column 1 and G on column 0, so the row
    // reads G R R R and R has a run of three; in the live map the same R still has G beside it and
    // finds nothing.
    std::swap(*Exchanged.Find(FigureAt({0, 0})), *Exchanged.Find(FigureAt({1, 0})));
    EXPECT_EQ(FMatchComponent::FindMatchLine(FigureAt({0, 0}), 3, Exchanged).size(), 3u);
    EXPECT_TRUE(FMatchComponent::FindMatchLine(FigureAt({0, 0}), 3, Figures->Figures).empty());
    EXPECT_TRUE(FMatchComponent::FindMatchLine(nullptr, 3, Figures->Figures).empty());
    // This R has another R to its left, enough for the minimum of 2 asked for below. The empty
    // result therefore comes from the figure having left the map, not from a run that is too
    // short.
    AFigure* Pooled = FigureAt({3, 0});
    Figures->ReturnToPool(Pooled);
    EXPECT_TRUE(FMatchComponent::FindMatchLine(Pooled, 2, Figures->Figures).empty())
        << "a figure off the board";
}

TEST_F(MatchComponentTest, TheKindOfAMatchChoosesItsSoundShakeAndRumble)
{
    struct FCase
    {
        const char* Name;
        FLines Rows;
        // The cells whose figures are handed to CheckMatches; the search starts from these, and
        // the rest of each run has to be found.
        FCells Candidates;
        int32 Combo;
        size_t Matched;
        const char* Sound;
        const char* Shake;
        FLines Rumble;
    };
    const FCase Cases[] = {
        {"a run of three is simple", {"RRRG"}, {{0, 0}}, 0, 3, "MatchSound", "CameraShakeMatch", {}},
        {"a run of four is better", {"RRRR"}, {{0, 0}}, 0, 4, "MatchSoundBetter", "CameraShakeMatchBetter", {}},
        {"two runs found together are one better match",
         {"RRRG", "GYGY", "BBBG"},
         {{0, 0}, {2, 2}},
         0,
         6,
         "MatchSoundBetter",
         "CameraShakeMatchBetter",
         {}},
        {"a simple run with a block figure sounds like a block",
         {"XXXG"},
         {{1, 0}},
         0,
         3,
         "MatchBlockSound",
         "CameraShakeMatch",
         {}},
        {"a block figure in a better run does not",
         {"XXXX"},
         {{1, 0}},
         0,
         4,
         "MatchSoundBetter",
         "CameraShakeMatchBetter",
         {}},
        {"a match during a combo",
         {"RRRR"},
         {{0, 0}},
         1,
         4,
         "MatchSoundCombo",
         "CameraShakeMatchCombo",
         {"ForceFeedbackSmall"}},
    };
    for (const FCase& Case : Cases)
    {
        StartCase(Case.Rows);
        Combo().CurrentCombo = Case.Combo;
        // A countdown of 1 is used up by this one check, so the combo does not rise and no combo
        // sound joins the single sound expected. The combo of 1 in the last case is still what
        // selects the combo variants.
        Combo().ComboCountdown = 1;
        int32 Broadcasts = 0;
        // Ends at 1 only for a single broadcast with the right number of figures: a second one
        // makes it 2, and a wrong size adds 100.
        Match().OnMatched.AddLambda([&](const std::vector<AFigure*>& Matched, int32)
                                    { Broadcasts += Matched.size() == Case.Matched ? 1 : 100; });
        Match().CheckMatches(FiguresAt(Case.Candidates));
        EXPECT_EQ(Match().MatchedFigures.size(), Case.Matched) << Case.Name;
        EXPECT_EQ(Broadcasts, 1) << Case.Name;
        EXPECT_EQ(CaseSounds(), (FLines{Case.Sound})) << Case.Name;
        EXPECT_EQ(CaseShakes(), (FLines{Case.Shake})) << Case.Name;
        EXPECT_EQ(CaseRumbles(), Case.Rumble) << Case.Name;
    }
}

TEST_F(MatchComponentTest, EachMatchCountsTheComboDownThenRaisesItToItsCap)
{
    struct FCase
    {
        const char* Name;
        int32 Countdown, Current, Accumulated;
        int32 ExpectedCountdown, ExpectedCurrent, ExpectedAccumulated;
        FLines Calls;
        FLines ComboSounds;
    };
    AddRecordingWidget();
    // The cap is 5 throughout. The sound follows the accumulated combo, not the current one: from
    // 4 to 5 it is the max sound, below the cap the increase sound, and when it stays at 5 there
    // is none, although the current combo goes from 1 to 2. With the current combo already at 5,
    // the accumulated 3 does not move either.
    const FCase Cases[] = {
        {"the countdown is spent first", 1, 0, 0, 0, 0, 0, {}, {}},
        {"then both combos rise",
         0,
         0,
         0,
         0,
         1,
         1,
         {"SetCombo 1 5", "SetComboAccumulated 1 5"},
         {"ComboIncreasedSound"}},
        {"the accumulated combo reaching the cap",
         0,
         2,
         4,
         0,
         3,
         5,
         {"SetCombo 3 5", "SetComboAccumulated 5 5"},
         {"ComboMaxSound"}},
        {"an accumulated combo at the cap stays", 0, 1, 5, 0, 2, 5, {"SetCombo 2 5"}, {}},
        {"a combo at the cap changes nothing", 0, 5, 3, 0, 5, 3, {}, {}},
    };
    for (const FCase& Case : Cases)
    {
        StartCase({"RRRG"});
        Combo().ComboCountdown = Case.Countdown;
        Combo().CurrentCombo = Case.Current;
        Combo().AccumulatedCombo = Case.Accumulated;
        std::vector<int32> Heard;
        // The third value is read from the component during the broadcast, so it matches the first
        // only if the new combo was stored before listeners were told.
        Combo().OnAccumulatedComboChanged.AddLambda(
            [&](int32 NewCombo, int32 MaxCombo) {
                Heard = {NewCombo, MaxCombo, Combo().AccumulatedCombo};
            });
        // No case expects -1, so a missing broadcast fails even where the expected combo is 0.
        int32 BroadcastCombo = -1;
        Match().OnMatched.AddLambda([&](const std::vector<AFigure*>&, int32 Value)
                                    { BroadcastCombo = Value; });
        Match().CheckMatches({FigureAt({0, 0})});
        EXPECT_EQ(Combo().ComboCountdown, Case.ExpectedCountdown) << Case.Name;
        EXPECT_EQ(Combo().CurrentCombo, Case.ExpectedCurrent) << Case.Name;
        EXPECT_EQ(Combo().AccumulatedCombo, Case.ExpectedAccumulated) << Case.Name;
        EXPECT_EQ(BroadcastCombo, Case.ExpectedCurrent) << Case.Name << ": the match tells the raised combo";
        FLines ComboCalls;
        // The prefix lets through both SetCombo and SetComboAccumulated, in the order they were
        // made, and leaves out other widget calls.
        std::ranges::copy_if(WidgetCalls, std::back_inserter(ComboCalls),
                             [](const std::string& Call) { return Call.starts_with("SetCombo"); });
        EXPECT_EQ(ComboCalls, Case.Calls) << Case.Name;
        // With the accumulated combo going from 4 to 5 this is 5, 5, 5. Where it does not change,
        // Heard must stay empty, meaning no broadcast at all.
        const std::vector<int32> Told = {Case.ExpectedAccumulated, 5, Case.ExpectedAccumulated};
        EXPECT_EQ(Heard, Case.ExpectedAccumulated != Case.Accumulated ? Told : std::vector<int32>())
            << Case.Name << ": stored before it is told";
        FLines ComboSounds;
        // Match sounds start with Match, MatchSoundCombo included, so the prefix keeps only the
        // combo's own sounds.
        std::ranges::copy_if(CaseSounds(), std::back_inserter(ComboSounds),
                             [](const std::string& Name) { return Name.starts_with("Combo"); });
        EXPECT_EQ(ComboSounds, Case.ComboSounds) << Case.Name;
    }
}

TEST_F(MatchComponentTest, ACheckWithoutRunsEmptiesTheMatchAndPlaysNothing)
{
    StartFlow({"RRRG", "GBYB"});
    Match().CheckMatches({FigureAt({0, 0})});
    ASSERT_EQ(Match().MatchedFigures.size(), 3u);
    int32 Broadcasts = 0;
    // Added after the first check, so the count covers only the two checks that find nothing.
    Match().OnMatched.AddLambda([&](const std::vector<AFigure*>&, int32) { ++Broadcasts; });
    Match().CheckMatches({});
    EXPECT_TRUE(Match().MatchedFigures.empty());
    // Neither figure has a neighbour of its own kind: G has R to its left and B below, and B has R
    // above, G to its left and Y to its right.
    Match().CheckMatches({FigureAt({3, 0}), FigureAt({1, 1})});
    EXPECT_TRUE(Match().MatchedFigures.empty());
    EXPECT_EQ(Broadcasts, 0);
    EXPECT_EQ(Sounds(), (FLines{"Theme", "MatchSound"}));
    EXPECT_EQ(Combo().ComboCountdown, 0) << "only the first check counted";
}

TEST_F(MatchComponentTest, WithoutTheComboNothingIsEverMatched)
{
    // The same board gives a match of three in the flows that have a combo, so the empty result
    // here is due to the combo's absence alone.
    StartFlow({"RRRG"}, "/Game/Data/DA_FlowWithoutCombo");
    Match().CheckMatches({FigureAt({0, 0})});
    EXPECT_TRUE(Match().MatchedFigures.empty());
    EXPECT_EQ(Sounds(), (FLines{"Theme"}));
}

TEST_F(MatchComponentTest, ARunOfOneIsRefusedWithTheFileThatAsksForIt)
{
    StartFlow({"RGB"}, "/Game/Data/DA_FlowMatchingSingles");
    EXPECT_TRUE(Log.Contains("content/Data/DA_MatchOfOne.json: property MatchValue: 1 is below 2"))
        << Log.Joined();
    EXPECT_EQ(Flow().MatchComponent, nullptr) << "no rule matches a figure on its own";
    // The flow has to keep running without the component: after two more frames the three single
    // figures are still in place.
    Step(2);
    EXPECT_EQ(Rows(), (FLines{"RGB"}));
}
