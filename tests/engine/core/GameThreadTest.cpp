/*
 * Posts tasks from a worker thread and checks that they wait, in order, until the thread that runs
 * the test calls RunGameThreadTasks.
 */
#include "core/GameThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
TEST(GameThreadTest, TasksFromOtherThreadsRunOnTheGameThreadInOrder)
{
    std::vector<int> Ran;
    bool bWorkerIsGameThread = true;
    std::thread Worker(
        [&]
        {
            bWorkerIsGameThread = IsInGameThread();
            for (int Index = 0; Index < 3; ++Index)
            {
                AsyncTaskOnGameThread(
                    [&Ran, Index]
                    {
                        EXPECT_TRUE(IsInGameThread());
                        Ran.push_back(Index);
                    });
            }
        });
    // After the join the worker has posted everything, so its results can be read here without a
    // lock.
    Worker.join();
    EXPECT_TRUE(IsInGameThread());
    EXPECT_FALSE(bWorkerIsGameThread);
    EXPECT_TRUE(Ran.empty()) << "tasks wait for the game thread";

    // One posted by a running task waits for the next frame.
    AsyncTaskOnGameThread([&Ran] { AsyncTaskOnGameThread([&Ran] { Ran.push_back(9); }); });
    // This call runs the three pushes and the task that posts 9.
    RunGameThreadTasks();
    EXPECT_EQ(Ran, (std::vector<int>{0, 1, 2}));
    RunGameThreadTasks();
    EXPECT_EQ(Ran, (std::vector<int>{0, 1, 2, 9}));
}
} // namespace
