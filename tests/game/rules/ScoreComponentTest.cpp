/*
 * Plays scoring on a small board and checks the points, the best score, the medal and the lines a
 * recording widget receives. Each test starts a flow, reaches its score component and earns points
 * by a direct call or through the match component's check. The widget's lines are compared as one
 * exact list, so their order and number count too. The best score is loaded when a flow starts, so
 * a value to begin from must be saved before StartFlow, and the widget must be added before it to
 * record the first lines.
 */
#include "game/rules/ScoreComponent.h"

#include "core/Format.h"
#include "game/board/ScreenSpace.h"
#include "game/rules/MatchComponent.h"
#include "game/services/SaveGameSubsystem.h"
#include "game/services/SaveKeys.h"
#include "game/services/VantorSaveGame.h"
#include "game/support/BoardFixture.h"

#include <functional>
#include <limits>

namespace
{
using FLines = std::vector<std::string>;

// Adds two flows to the fixture's content, one without match data and one whose scores pass the
// int32 range in a single event, and builds the values the tests compare with.
class ScoreComponentTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        WriteFlowData("DA_FlowWithoutMatch", {{"MatchData", ""}});
        // Both scores are the largest int32, so the points for two figures already lie beyond the
        // range.
        Content.Write("Data/DA_ScoreHuge.json", R"({"Class": "/Script/Vantor.ScoreComponentData",
            "Properties": {"ScoreForExplosion": 2147483647, "ScoreForComboMatch": 2147483647}})");
        WriteFlowData("DA_FlowScoringHuge", {{"ScoreData", "/Game/Data/DA_ScoreHuge"}});
    }

    // Looked up in the current flow on each call, so it follows a restarted flow. It must not be
    // called once the component was reset.
    FScoreComponent& Score() const { return *Flow().ScoreComponent; }
    std::vector<AFigure*> Row(int32 Count) const
    {
        // Takes the row Y = 0 from X = 0 on. Board is six cells wide, so Count may go up to 6.
        std::vector<AFigure*> Found;
        for (int32 X = 0; X < Count; ++X)
        {
            Found.push_back(FigureAt({X, 0}));
        }
        return Found;
    }
    // The widget line of a change of the score, shown at Figure, or at (0, 0) without one.
    static std::string Change(int32 Score, int32 Delta, const AFigure* Figure, const char* Context)
    {
        const FVector2D At = GetActorScreenPosition(Figure, FVector2D(0.f, 0.f));
        return Format("SetScore {} {} at {} {} {}", Score, Delta, At.X, At.Y, Context);
    }
    int32 SavedBest() const
    {
        // No test saves -1, so getting it back means that nothing was saved, which a start value
        // of 0 could not tell from a saved 0.
        int32 Value = -1;
        GetSaveGameSubsystem(Game)->LoadInt(BestScoreSaveKey, Value);
        return Value;
    }
};

// The six R serve as runs of three to six for direct calls and as one match of six for the match
// component. The second row holds no run.
const FLines Board = {"RRRRRR", "GBYPGB"};
} // namespace

TEST_F(ScoreComponentTest, StartShowsTheFirstValuesWithTheSavedBestScore)
{
    GetSaveGameSubsystem(Game)->SaveInt(BestScoreSaveKey, 1234);
    AddRecordingWidget();
    StartFlow(Board);
    EXPECT_EQ(Score().BestScore, 1234);
    // The score and the thresholds come before the best score. The thresholds are the ones the
    // medal test below works with.
    EXPECT_EQ(WidgetCalls,
              (FLines{"InitScore 0", "InitScoreTargetResults 40000 30000 20000", "SetScoreBestResult 1234"}));
}

TEST_F(ScoreComponentTest, WithoutMatchesTheWidgetsAreNotToldButTheBestScoreIsKept)
{
    GetSaveGameSubsystem(Game)->SaveInt(BestScoreSaveKey, 700);
    AddRecordingWidget();
    StartFlow(Board, "/Game/Data/DA_FlowWithoutMatch");
    EXPECT_EQ(Score().BestScore, 700);
    EXPECT_TRUE(WidgetCalls.empty());
    // 800 passes the saved 700, so it is saved as the new best even in a flow without match data.
    Score().AddScore(800, EScoreChangeContext::Booster);
    EXPECT_EQ(SavedBest(), 800) << "points still count";
}

TEST_F(ScoreComponentTest, EachContextScoresItsPointsWhereTheyWereEarned)
{
    struct FCase
    {
        const char* Name;
        std::function<void(FScoreComponent& Score)> Earn;
        int32 Points;
        // A code for the place where the points are shown: 0 for cell (0, 0), the first figure of
        // a run, 2 for cell (2, 1), the figure that exploded, and -1 for no figure.
        int32 At;
        const char* Context;
    };
    // A run of three pays 3 * 100 = 300 and a run of four 4 * 150 = 600. Two runs of three handed
    // over together pay 6 * 150 = 900 and not 2 * 300, as the figures are counted together. A
    // combo of 1 adds 300 to a run of three and a combo of 2 adds 600. An explosion of five pays 5
    // * 100.
    const FCase Cases[] = {
        {"a run of three", [this](FScoreComponent& S) { S.OnMatch(Row(3), 0); }, 300, 0, "Default"},
        {"a run of four", [this](FScoreComponent& S) { S.OnMatch(Row(4), 0); }, 600, 0, "Default"},
        {"two runs of three found together", [this](FScoreComponent& S) { S.OnMatch(Row(6), 0); }, 900, 0,
         "Default"},
        {"a run of three in a combo of 1", [this](FScoreComponent& S) { S.OnMatch(Row(3), 1); }, 600, 0,
         "Combo"},
        {"a run of three in a combo of 2", [this](FScoreComponent& S) { S.OnMatch(Row(3), 2); }, 900, 0,
         "Combo"},
        {"an explosion of five",
         [this](FScoreComponent& S) {
             S.AddExplosionScore(FigureAt({2, 1}), Row(5));
         },
         500, 2, "Explosion"},
        {"a full explosion of five",
         [this](FScoreComponent& S) {
             S.AddFullExplosionScore(FigureAt({2, 1}), Row(5));
         },
         500, 2, "FullExplosion"},
        {"a booster", [](FScoreComponent& S) { S.AddScore(150, EScoreChangeContext::Booster); }, 150, -1,
         "Booster"},
    };
    AddRecordingWidget();
    for (const FCase& Case : Cases)
    {
        // The old flow goes before the new one starts, so each case begins with a score of 0.
        MatchFlow.reset();
        StartFlow(Board);
        // Far above the points of every case, so no line about a new best joins the single line
        // expected.
        Score().BestScore = 1000000;
        WidgetCalls.clear();
        Case.Earn(Score());
        EXPECT_EQ(Score().CurrentScore, Case.Points) << Case.Name;
        const AFigure* Place = Case.At == 0 ? FigureAt({0, 0}) : Case.At == 2 ? FigureAt({2, 1}) : nullptr;
        EXPECT_EQ(WidgetCalls, (FLines{Change(Case.Points, Case.Points, Place, Case.Context)})) << Case.Name;
    }
}

TEST_F(ScoreComponentTest, AMatchIsScoredThroughItsBroadcast)
{
    AddRecordingWidget();
    StartFlow(Board);
    WidgetCalls.clear();
    // One figure is handed in, but the whole run of six is found and scored. Nothing was saved
    // before, so the 900 points are a new best as well.
    Flow().MatchComponent->CheckMatches({FigureAt({0, 0})});
    EXPECT_EQ(Score().CurrentScore, 6 * 150);
    // Shown at the first figure of the match: the nearest to the right of the one tested.
    EXPECT_EQ(WidgetCalls, (FLines{Change(900, 900, FigureAt({1, 0}), "Default"), "SetScoreBestResult 900"}));
}

TEST_F(ScoreComponentTest, EveryScoreFromTheBestOnIsANewBestAndNothingIsNoChange)
{
    GetSaveGameSubsystem(Game)->SaveInt(BestScoreSaveKey, 500);
    AddRecordingWidget();
    StartFlow(Board);
    WidgetCalls.clear();
    Score().AddScore(0, EScoreChangeContext::Default);
    Score().AddScore(-40, EScoreChangeContext::Default);
    EXPECT_TRUE(WidgetCalls.empty());
    // 300 stays below the saved 500. The next 200 points reach exactly 500, which counts as a
    // best, and one more point makes 501 another.
    Score().AddScore(300, EScoreChangeContext::Default);
    EXPECT_EQ(Score().BestScore, 500);
    Score().AddScore(200, EScoreChangeContext::Booster);
    Score().AddScore(1, EScoreChangeContext::Booster);
    EXPECT_EQ(WidgetCalls, (FLines{Change(300, 300, nullptr, "Default"), Change(500, 200, nullptr, "Booster"),
                                   "SetScoreBestResult 500", Change(501, 1, nullptr, "Booster"),
                                   "SetScoreBestResult 501"}))
        << "ending on the best is a best again";
    EXPECT_EQ(SavedBest(), 501);
}

TEST_F(ScoreComponentTest, TheScoreStopsAtTheLargestItHolds)
{
    constexpr int32 Largest = std::numeric_limits<int32>::max();
    // Each case passes the range in another way: five explosion figures at the largest score, a
    // combo of the largest count, and a sum of 2147483646 + 2. Each has to end at 2147483647 and
    // not wrap to a negative score.
    const std::function<void(FScoreComponent&)> Cases[] = {
        [this](FScoreComponent& S) {
            S.AddExplosionScore(FigureAt({0, 0}), Row(5));
        },
        [this](FScoreComponent& S) { S.OnMatch(Row(6), Largest); },
        [](FScoreComponent& S)
        {
            S.AddScore(Largest - 1, EScoreChangeContext::Booster);
            S.AddScore(2, EScoreChangeContext::Booster);
        },
    };
    for (const auto& Earn : Cases)
    {
        MatchFlow.reset();
        StartFlow(Board, "/Game/Data/DA_FlowScoringHuge");
        // The new flow has loaded the best saved by the case before. With 0 the points earned here
        // are above it again.
        Score().BestScore = 0;
        Earn(Score());
        EXPECT_EQ(Score().CurrentScore, Largest);
        Score().AddScore(1, EScoreChangeContext::Default);
        EXPECT_EQ(Score().CurrentScore, Largest) << "it stays there";
        EXPECT_EQ(SavedBest(), Largest);
    }
}

TEST_F(ScoreComponentTest, TheMedalComesFromTheThresholdsIncluded)
{
    StartFlow(Board);
    // A threshold itself earns its medal: 40000 gives 1, while 39999 falls to 2. Below 20000 the
    // result is 0.
    const std::pair<int32, int32> Cases[] = {{40000, 1}, {39999, 2}, {30000, 2},
                                             {20000, 3}, {19999, 0}, {0, 0}};
    for (const auto& [Points, Medal] : Cases)
    {
        Score().CurrentScore = Points;
        EXPECT_EQ(Score().GetScoreResult(), Medal) << Points;
    }
}

TEST_F(ScoreComponentTest, TheBestScoreIsKeptFromOneRunToTheNext)
{
    StartFlow(Board);
    Score().AddScore(600, EScoreChangeContext::Default);
    // Rebuilding the fixture stands for a second run of the game, so the 600 found afterwards must
    // come from what was saved.
    TearDown();
    SetUp();
    AddRecordingWidget();
    StartFlow(Board);
    EXPECT_EQ(Score().BestScore, 600);
    EXPECT_EQ(WidgetCalls.back(), "SetScoreBestResult 600");
    Score().AddScore(300, EScoreChangeContext::Default);
    EXPECT_EQ(Score().BestScore, 600) << "a lower score is no new best";
    EXPECT_EQ(SavedBest(), 600);
}

TEST_F(ScoreComponentTest, TheMatchListenerEndsWithTheScore)
{
    StartFlow(Board);
    // The match component outlives the score component here. The check still finds its six
    // figures, but the broadcast must not reach the destroyed listener.
    Flow().ScoreComponent.reset();
    Flow().MatchComponent->CheckMatches({FigureAt({0, 0})});
    EXPECT_EQ(Flow().MatchComponent->MatchedFigures.size(), 6u);
    EXPECT_EQ(SavedBest(), -1) << "no score counted the match";
}
