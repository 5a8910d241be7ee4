/*
 * Checks that the engine reports a quit request both from a watched flag set by a signal handler
 * and from a direct RequestQuit call.
 */
#include "runtime/QuitSignals.h"
#include "backend/HeadlessBackend.h"
#include "runtime/Engine.h"

#include <csignal>
#include <gtest/gtest.h>

TEST(QuitSignals, TurnATerminationIntoAQuitRequestTheLoopSees)
{
    FEngine Engine(std::make_unique<FHeadlessBackend>(), {});
    const std::atomic<bool>& Signalled = InstallQuitSignalHandlers();
    Engine.WatchQuitFlag(&Signalled);
    EXPECT_FALSE(Engine.IsQuitRequested());
    // The handlers must be installed by now, because the default action of SIGTERM would end the
    // test process. raise returns after the handler has run, so the flag can be read at once.
    std::raise(SIGTERM);
    EXPECT_TRUE(Signalled.load()) << "the process lives on and the flag is set";
    EXPECT_TRUE(Engine.IsQuitRequested());
}

TEST(QuitSignals, RequestQuitEndsTheLoopToo)
{
    FEngine Engine(std::make_unique<FHeadlessBackend>(), {});
    EXPECT_FALSE(Engine.IsQuitRequested());
    Engine.RequestQuit();
    EXPECT_TRUE(Engine.IsQuitRequested());
}
