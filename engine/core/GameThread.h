#pragma once

#include <functional>

// The game thread is the thread that runs the engine loop: objects, worlds and subsystems belong to it.
// Other threads hand work to it through the task queue, which the loop runs at the start of each frame.

// True on the thread that started the process (the one the engine loop runs on).
bool IsInGameThread();

// Queues Task to run on the game thread at the start of the next frame; callable from any thread. Tasks run
// in the order they were posted.
void AsyncTaskOnGameThread(std::function<void()> Task);

// Runs the tasks posted so far, on the game thread; tasks posted while they run wait for the next call.
void RunGameThreadTasks();
