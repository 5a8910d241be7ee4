/*
 * Turns SIGINT and SIGTERM into a flag for the caller to poll.
 */
#include "runtime/QuitSignals.h"

#include <csignal>

namespace
{
// A signal handler may touch nothing but a lock-free atomic.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> bQuitSignalled{false};

extern "C" void OnQuitSignal(int)
{
    bQuitSignalled.store(true);
}
} // namespace

const std::atomic<bool>& InstallQuitSignalHandlers()
{
    struct sigaction Action = {};
    Action.sa_handler = &OnQuitSignal;
    sigemptyset(&Action.sa_mask);
    // The reset is per signal: after a SIGINT, the first SIGTERM still only sets the flag.
    Action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &Action, nullptr);
    sigaction(SIGTERM, &Action, nullptr);
    return bQuitSignalled;
}
