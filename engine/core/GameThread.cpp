#include "core/GameThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace
{
// Taken while the process starts, before main, so it is the main thread's id.
const std::thread::id GameThreadId = std::this_thread::get_id();

struct FTaskQueue
{
    std::mutex Mutex;
    std::vector<std::function<void()>> Tasks;
};

FTaskQueue& TaskQueue()
{
    static FTaskQueue Queue;
    return Queue;
}
} // namespace

bool IsInGameThread()
{
    return std::this_thread::get_id() == GameThreadId;
}

void AsyncTaskOnGameThread(std::function<void()> Task)
{
    FTaskQueue& Queue = TaskQueue();
    const std::lock_guard Lock(Queue.Mutex);
    Queue.Tasks.push_back(std::move(Task));
}

void RunGameThreadTasks()
{
    FTaskQueue& Queue = TaskQueue();
    std::vector<std::function<void()>> Ready;
    {
        const std::lock_guard Lock(Queue.Mutex);
        Ready.swap(Queue.Tasks);
    }
    // Outside the lock: a task may post another.
    for (std::function<void()>& Task : Ready)
    {
        Task();
    }
}
