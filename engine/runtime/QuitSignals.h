#pragma once

#include <atomic>

// Makes SIGINT and SIGTERM ask for an orderly exit instead of ending the process at once, so that the game
// instance still shuts down and writes what it keeps. The handler only sets the returned flag, which the
// engine loop reads (FEngine::WatchQuitFlag). The handlers reset themselves, so a second signal ends a
// shutdown that hangs. Install before the window opens: SDL then keeps its own handlers out.
const std::atomic<bool>& InstallQuitSignalHandlers();
