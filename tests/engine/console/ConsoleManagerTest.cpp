/*
 * Exercises the console's command table: registering a command, running a typed line and removing
 * the command again. The table is reached through one global object, so what a test registers
 * outlives it unless it is removed. The fixture therefore adds test.echo before each test and
 * takes it away afterwards; its callback only records the arguments and world it was given.
 */
#include "console/ConsoleManager.h"

#include "core/Log.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class ConsoleManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FConsoleManager::Get().RegisterConsoleCommand(
            "test.echo", "Echoes",
            [this](const std::vector<std::string>& Args, UWorld* World)
            {
                Calls.push_back(Args);
                Worlds.push_back(World);
            });
    }
    // The callback holds a pointer to this fixture, so it must not stay registered after the test.
    // One test has removed the command by now, so removing an unknown name has to be harmless.
    void TearDown() override { FConsoleManager::Get().UnregisterConsoleObject("test.echo"); }

    FLogCapture Log;
    std::vector<std::vector<std::string>> Calls;
    std::vector<UWorld*> Worlds;
};
} // namespace

TEST_F(ConsoleManagerTest, RunsACommandWithItsArgumentsAndWorld)
{
    FConsoleManager& Console = FConsoleManager::Get();
    // Only a recognizable non-null value is needed: the pointer is passed on and compared, never
    // dereferenced.
    auto* World = reinterpret_cast<UWorld*>(this);
    // Names ignore case, runs of spaces separate arguments, and quotes hold one together.
    EXPECT_TRUE(Console.Execute("  TEST.Echo  1 \"two words\"  three", World));
    EXPECT_TRUE(Console.Execute("test.echo", nullptr));
    EXPECT_TRUE(Console.Execute("   ", World)) << "an empty line does nothing";
    ASSERT_EQ(Calls.size(), 2u);
    EXPECT_THAT(Calls[0], ElementsAre("1", "two words", "three"));
    EXPECT_THAT(Calls[1], IsEmpty());
    EXPECT_THAT(Worlds, ElementsAre(World, nullptr));
    EXPECT_EQ(Console.GetHelp("test.echo"), "Echoes");
}

TEST_F(ConsoleManagerTest, UnknownAndDuplicateCommandsAreReported)
{
    FConsoleManager& Console = FConsoleManager::Get();
    EXPECT_FALSE(Console.Execute("test.nothing 1", nullptr));
    EXPECT_TRUE(Log.Contains("unknown command 'test.nothing'"));
    // Differs from the fixture's command only in case, so it counts as a duplicate.
    EXPECT_FALSE(
        Console.RegisterConsoleCommand("Test.Echo", "", [](const std::vector<std::string>&, UWorld*) {}));
    EXPECT_TRUE(Log.Contains("Test.Echo is registered already")) << Log.Joined();
    Console.UnregisterConsoleObject("TEST.ECHO");
    EXPECT_FALSE(Console.IsRegistered("test.echo"));
    EXPECT_FALSE(Console.Execute("test.echo", nullptr));
    EXPECT_TRUE(Calls.empty());
}

TEST_F(ConsoleManagerTest, ACommandMayUnregisterItselfWhileItRuns)
{
    FConsoleManager& Console = FConsoleManager::Get();
    int Runs = 0;
    // The callback removes the entry it was started from, so the console has to keep the function
    // alive until it returns. The second call then finds nothing, and Runs stays at 1.
    Console.RegisterConsoleCommand("test.once", "",
                                   [&](const std::vector<std::string>&, UWorld*)
                                   {
                                       ++Runs;
                                       FConsoleManager::Get().UnregisterConsoleObject("test.once");
                                   });
    EXPECT_TRUE(Console.Execute("test.once", nullptr));
    EXPECT_FALSE(Console.Execute("test.once", nullptr));
    EXPECT_EQ(Runs, 1);
}
