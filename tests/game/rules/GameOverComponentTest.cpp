#include "game/rules/GameOverComponent.h"

#include "core/Format.h"
#include "game/rules/BoardIdle.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/FlowTimerComponent.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/support/BoardFixture.h"
#include "world/World.h"

#include <algorithm>

namespace
{
class GameOverComponentTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        WriteInertRefills();
        for (const auto& [Name, Time] : {std::pair{"Now", "0"}, std::pair{"Negative", "-1"}})
        {
            Content.Write(Format("Data/DA_GameOver{}.json", Name),
                          std::string(R"({"Class": "/Script/Vantor.GameOverComponentData",
                              "Properties": {"GameOverPauseTime": )") +
                              Time + "}}");
            WriteFlowData(Format("DA_Flow{}", Name),
                          {{"GameOverData", Format("/Game/Data/DA_GameOver{}", Name)}});
        }
        WriteFlowData("DA_LevelFlow", {{"GameOverData", "/Game/Data/DA_GameOver"},
                                       {"FlowTimerData", "/Game/Data/DA_FlowTimer"}});
        WriteFlowData("DA_NoScoreFlow", {{"GameOverData", "/Game/Data/DA_GameOver"}, {"ScoreData", ""}});
    }

    FGameOverComponent& GameOver() const { return *Flow().GameOverComponent; }
    std::vector<std::string> EndScreens() const
    {
        std::vector<std::string> Calls;
        std::copy_if(WidgetCalls.begin(), WidgetCalls.end(), std::back_inserter(Calls),
                     [](const std::string& Call) { return Call.starts_with("FinishGame"); });
        return Calls;
    }
    // Frames until the game pauses, at most a second; -1 when it does not.
    int32 FramesUntilPaused()
    {
        for (int32 Frame = 1; Frame <= 64; ++Frame)
        {
            Step();
            if (World->IsPaused())
            {
                return Frame;
            }
        }
        return -1;
    }
};
} // namespace

// The end waits for the board to come to rest: the destroy under way finishes and its refill falls in
// first, then the pause of the data (0.1 s, seven frames of 1/64 s), then the game pauses and the end screen
// is told.
TEST_F(GameOverComponentTest, APendingEndWaitsForAnIdleBoardThenThePauseThenShowsTheEndScreen)
{
    AddRecordingWidget();
    StartFlow({"RGB", "GBR"}, "/Game/Data/DA_LevelFlow");
    int32 Ends = 0;
    const FDelegateHandle Listener = GameOver().OnGameOver.AddLambda([&Ends] { ++Ends; });
    Flow().DestroyComponent->DestroyFigures({FigureAt({0, 1})}, EDestroyContext::Default);
    GameOver().SetGameOverPending();
    GameOver().SetGameOverPending();
    EXPECT_EQ(Ends, 1) << "announced once";
    bool bWasBusy = false;
    while (!GameOver().bGameOverTriggered && World->GetTimeSeconds() < 2.f)
    {
        bWasBusy = bWasBusy || !IsBoardIdle(Flow().SwapComponent.get(), Flow().DestroyComponent.get(),
                                            Flow().FallingComponent.get());
        Step();
    }
    ASSERT_TRUE(GameOver().bGameOverTriggered);
    EXPECT_TRUE(bWasBusy);
    EXPECT_TRUE(IsBoardIdle(Flow().SwapComponent.get(), Flow().DestroyComponent.get(),
                            Flow().FallingComponent.get()));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PGB", "RBR"})) << "the refill fell in before the end";
    EXPECT_FALSE(World->IsPaused());
    EXPECT_EQ(FramesUntilPaused(), 7);
    EXPECT_EQ(EndScreens(), (std::vector<std::string>{"FinishGame 0 0"}));
    const std::vector<std::string> Played = Sounds();
    EXPECT_NE(std::find(Played.begin(), Played.end(), "DefeatSound"), Played.end());
    Step(64);
    EXPECT_EQ(EndScreens().size(), 1u) << "one end, however many idle frames reached it";
    GameOver().OnGameOver.Remove(Listener);
}

// While the end is pending the cascade settles by itself: a press selects nothing, and a selected figure
// dragged onto its neighbour is not swapped.
TEST_F(GameOverComponentTest, APressOrADragWhileTheEndIsPendingMovesNothing)
{
    StartFlow({"RGR", "GRG"}, "/Game/Data/DA_LevelFlow");
    PressAt({1, 0});
    ASSERT_TRUE(Flow().SelectComponent->HasSelection());
    GameOver().SetGameOverPending();
    MovePointer(OnScreen({1, 1}));
    Step();
    EXPECT_TRUE(Flow().SwapComponent->SwapQueue.empty()) << "the drag onto G's neighbour made no swap";
    Flow().SelectComponent->Deselect();
    PressAt({0, 0});
    EXPECT_FALSE(Flow().SelectComponent->HasSelection());
}

// The world's timers do not run at or below 0 s, so such a pause ends the game in the very frame that
// triggers it.
TEST_F(GameOverComponentTest, APauseTimeAtOrBelowZeroEndsTheGameInTheFrameOfTheTrigger)
{
    AddRecordingWidget();
    for (const char* FlowData : {"/Game/Data/DA_FlowNow", "/Game/Data/DA_FlowNegative"})
    {
        SCOPED_TRACE(FlowData);
        WidgetCalls.clear();
        StartFlow({"RGB"}, FlowData);
        GameOver().SetGameOverPending();
        Step();
        EXPECT_TRUE(GameOver().bGameOverTriggered);
        EXPECT_TRUE(World->IsPaused());
        EXPECT_EQ(EndScreens(), (std::vector<std::string>{"FinishGame 0 0"}));
        MatchFlow.reset();
        World->SetPaused(false);
    }
}

// Without its data the end keeps the class's pause of 0.1 s; without a score it still pauses and shows
// no medal and no points, and plays no result sound.
TEST_F(GameOverComponentTest, WithoutDataOrScoreTheEndKeepsTheDefaultPauseAndShowsNoMedal)
{
    AddRecordingWidget();
    StartFlow({"RGB"}, "/Game/Data/DA_NoScoreFlow");
    FGameOverComponent Bare(nullptr, Game);
    Bare.TriggerGameOver();
    EXPECT_EQ(FramesUntilPaused(), 7);
    EXPECT_EQ(EndScreens(), (std::vector<std::string>{"FinishGame 0 0"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Theme"})) << "the music alone";
}

// The medal of each threshold of the default score data, and none below bronze, with its sounds.
TEST_F(GameOverComponentTest, TheEndScreenShowsTheMedalOfTheFinalScoreWithItsSounds)
{
    struct FCase
    {
        int32 Score;
        int32 Medal;
        std::vector<std::string> Sounds;
    };
    const FCase Cases[] = {{40000, 1, {"VictorySound", "Victory_FirstPlace"}},
                           {39999, 2, {"VictorySound", "Victory_SecondPlace"}},
                           {30000, 2, {"VictorySound", "Victory_SecondPlace"}},
                           {20000, 3, {"VictorySound", "Victory_ThirdPlace"}},
                           {19999, 0, {"DefeatSound"}}};
    AddRecordingWidget();
    AddRecordingWidget();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Score);
        WidgetCalls.clear();
        StartFlow({"RGB"}, "/Game/Data/DA_FlowNow");
        const size_t SoundsBefore = Sounds().size();
        Flow().ScoreComponent->CurrentScore = Case.Score;
        GameOver().SetGameOverPending();
        Step();
        const std::string Expected = Format("FinishGame {} {}", Case.Medal, Case.Score);
        EXPECT_EQ(EndScreens(), (std::vector<std::string>{Expected, Expected})) << "every end-screen widget";
        const std::vector<std::string> Played = Sounds();
        EXPECT_EQ(std::vector<std::string>(Played.begin() + SoundsBefore, Played.end()), Case.Sounds);
        MatchFlow.reset();
        World->SetPaused(false);
    }
}

// The board test after a destroy group: it ends a board left without a figure that can match, never one
// with a matchable figure (even when no swap is left), and never an empty board, which a full explosion
// leaves in the frame before the refill.
TEST_F(GameOverComponentTest, TheBoardTestAfterADestroyGroupEndsOnlyABoardWithoutMatchableFigures)
{
    struct FCase
    {
        std::vector<std::string> Rows;
        bool bPending;
    };
    const FCase Cases[] = {{{"RRR", "P*P"}, true}, {{"RRR", "GBG"}, false}, {{"RRR"}, false}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Rows.size() > 1 ? Case.Rows[1] : "empty");
        StartFlow(Case.Rows, "/Game/Data/DA_FlowNow");
        Flow().DestroyComponent->DestroyFigures({FigureAt({0, 0}), FigureAt({1, 0}), FigureAt({2, 0})},
                                                EDestroyContext::Default);
        while (Flow().DestroyComponent->HasDestroyInProgress())
        {
            Step();
        }
        EXPECT_EQ(GameOver().bGameOverPending, Case.bPending);
        Step(64);
        EXPECT_EQ(GameOver().bGameOverPending, Case.bPending) << "after the refill of inert figures";
        MatchFlow.reset();
        World->SetPaused(false);
    }
}

// The best score outlives a run that ends: the next run on the same save slot starts from it, ends below
// it, and leaves it as it was.
TEST_F(GameOverComponentTest, TheBestScoreIsKeptAcrossTwoRunsThatEndInGameOver)
{
    AddRecordingWidget();
    for (const int32 Points : {500, 300})
    {
        StartFlow({"RGB"}, "/Game/Data/DA_FlowNow");
        Flow().ScoreComponent->AddScore(Points, EScoreChangeContext::Default);
        GameOver().SetGameOverPending();
        Step();
        EXPECT_EQ(EndScreens().back(), Format("FinishGame 0 {}", Points));
        EXPECT_EQ(Flow().ScoreComponent->BestScore, 500);
        MatchFlow.reset();
        World->SetPaused(false);
    }
}

// Deleting the flow while the world lives on ends the countdown's timer and the pause before the end:
// neither calls into the components that are gone.
TEST_F(GameOverComponentTest, DeletingTheFlowEndsItsTimers)
{
    AddRecordingWidget();
    StartFlow({"RGB"}, "/Game/Data/DA_LevelFlow");
    GameOver().SetGameOverPending();
    Step();
    ASSERT_TRUE(GameOver().bGameOverTriggered);
    ASSERT_TRUE(Flow().FlowTimerComponent->IsRunning());
    MatchFlow.reset();
    WidgetCalls.clear();
    Step(2 * 64);
    EXPECT_FALSE(World->IsPaused());
    EXPECT_TRUE(WidgetCalls.empty());
}
