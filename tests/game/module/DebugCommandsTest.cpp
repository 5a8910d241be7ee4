/*
 * Runs the console commands by their text and checks their effect on the debug subsystem and on
 * the figures of a board. Commands are registered for the duration of each test, and every
 * broadcast of the grid switch is recorded in Broadcasts. The path tested is from the command line
 * to the subsystem's flag, from there to the broadcast, and on to the figures when a test binds
 * them to it.
 */
#include "game/module/DebugCommands.h"

#include "console/ConsoleManager.h"
#include "game/services/DebugSubsystem.h"
#include "game/support/BoardFixture.h"
#include "world/World.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
// A board whose figures' debug effect follows the debug grid, as the start of play binds it, and the
// game's console commands.
class DebugCommandsTest : public FBoardTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the subsystem is looked up in the world it provides.
        FBoardTest::SetUp();
        RegisterDebugCommands();
        Debug = GetDebugSubsystem(World);
        ASSERT_NE(Debug, nullptr);
        Debug->OnDebugGridChanged.AddLambda([this](bool bEnabled) { Broadcasts.push_back(bEnabled); });
    }
    void TearDown() override
    {
        // Teardown runs in the opposite order: the commands are gone before the board and its
        // world are.
        UnregisterDebugCommands();
        FBoardTest::TearDown();
    }

    UDebugSubsystem* Debug = nullptr;
    std::vector<bool> Broadcasts;
};
} // namespace

TEST_F(DebugCommandsTest, TheArgumentIsReadByTheEnginesBooleanRule)
{
    struct FCase
    {
        const char* Line;
        bool bExpected;
    };
    // Words are read regardless of case and unknown ones count as false; a number is true unless
    // it is zero, even one too large for an integer. The last line also shows that a second
    // argument is ignored, as its 0 would otherwise switch the grid off.
    const FCase Cases[] = {
        {"vt.debuggrid 1", true},
        {"vt.debuggrid off", false},
        {"vt.debuggrid 2", true},
        {"vt.debuggrid 0", false},
        {"vt.debuggrid yes", true},
        {"vt.debuggrid abc", false},
        {"vt.debuggrid YES", true},
        {"vt.debuggrid no", false},
        {"vt.debuggrid 99999999999999999999 0", true},
    };
    for (const FCase& Case : Cases)
    {
        // Cleared for each line, so the check below proves exactly one broadcast per run, even if
        // the value stays the same.
        Broadcasts.clear();
        EXPECT_TRUE(FConsoleManager::Get().Execute(Case.Line, World));
        EXPECT_EQ(Debug->bDebugGridEnabled, Case.bExpected) << Case.Line;
        EXPECT_THAT(Broadcasts, ElementsAre(Case.bExpected)) << Case.Line;
    }
}

TEST_F(DebugCommandsTest, WithoutAnArgumentOrAWorldNothingChanges)
{
    // Set directly, which sends no broadcast, and set to true so that a command wrongly taking
    // effect with 0 would show. Execute returns true in both cases even though nothing is changed.
    Debug->bDebugGridEnabled = true;
    EXPECT_TRUE(FConsoleManager::Get().Execute("vt.debuggrid", World));
    EXPECT_TRUE(FConsoleManager::Get().Execute("vt.debuggrid 0", nullptr));
    EXPECT_TRUE(Debug->bDebugGridEnabled);
    EXPECT_TRUE(Broadcasts.empty());
}

TEST_F(DebugCommandsTest, EveryFigureShowsItsCellOnEveryRun)
{
    PlaceBoard({"RG", "B."});
    // The binding holds a raw pointer to the figures and doesn't keep them alive. The scoped
    // handle removes it at the end of the test body, before TearDown runs.
    const FScopedDelegateHandle Binding =
        Debug->OnDebugGridChanged.AddRaw(Figures.get(), &FFigureGrid::SetDebugEffectOnFigures);
    FConsoleManager::Get().Execute("vt.debuggrid 1", World);
    FConsoleManager::Get().Execute("vt.debuggrid 1", World);
    EXPECT_THAT(Broadcasts, ElementsAre(true, true)) << "the broadcast comes even when nothing changes";
    // The effect text carries the state and then the cell, column first: G in the top row is at 1
    // 0 and B below R is at 0 1. Two runs leave two entries on each figure.
    EXPECT_THAT(EffectsOf(FigureAt({0, 0})), ElementsAre("debug true 0 0", "debug true 0 0"));
    EXPECT_THAT(EffectsOf(FigureAt({1, 0})), ElementsAre("debug true 1 0", "debug true 1 0"));
    EXPECT_THAT(EffectsOf(FigureAt({0, 1})), ElementsAre("debug true 0 1", "debug true 0 1"));

    // The new figure goes into the one cell the board left empty.
    Figures->SpawnFigure(Kind('Y'), {1, 1}, Grid->GetCellLocation({1, 1}));
    EXPECT_TRUE(EffectsOf(FigureAt({1, 1})).empty()) << "a new figure waits for the next run";
    FConsoleManager::Get().Execute("vt.debuggrid 0", World);
    EXPECT_THAT(EffectsOf(FigureAt({1, 1})), ElementsAre("debug false 1 1"));
}

TEST_F(DebugCommandsTest, SeedIsAcceptedAndDoesNothing)
{
    // This capture starts after the setup, so it holds what the two commands log and nothing from
    // before.
    FLogCapture Quiet;
    EXPECT_TRUE(FConsoleManager::Get().Execute("vt.seed 42", World));
    EXPECT_TRUE(FConsoleManager::Get().Execute("vt.seed", World));
    EXPECT_EQ(FConsoleManager::Get().GetHelp("vt.seed"), "Seed");
    EXPECT_TRUE(Broadcasts.empty());
    EXPECT_TRUE(Quiet.GetRecords().empty());
}
