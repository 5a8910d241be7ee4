/*
 * Adds the debug commands to the console and takes them out again. The grid command turns its
 * first argument into a bool, stores it in the debug subsystem and tells the listeners.
 */
#include "game/module/DebugCommands.h"

#include "console/ConsoleManager.h"
#include "core/CString.h"
#include "game/services/DebugSubsystem.h"
#include "world/World.h"

namespace
{
// Shared by registering and unregistering, so that the two always use the same names.
constexpr const char* DebugGridName = "vt.debuggrid";
constexpr const char* SeedName = "vt.seed";
} // namespace

void RegisterDebugCommands()
{
    FConsoleManager& Console = FConsoleManager::Get();
    Console.RegisterConsoleCommand(DebugGridName, "Enable / disable debug grid. 1 - enabled; 0 - disabled",
                                   &DebugGridCommand);
    // Accepted so that scripts naming it keep working; the game never seeds its random source.
    Console.RegisterConsoleCommand(SeedName, "Seed", [](const std::vector<std::string>&, UWorld*) {});
}

void UnregisterDebugCommands()
{
    FConsoleManager::Get().UnregisterConsoleObject(DebugGridName);
    FConsoleManager::Get().UnregisterConsoleObject(SeedName);
}

void DebugGridCommand(const std::vector<std::string>& Args, UWorld* World)
{
    if (Args.empty() || !IsValid(World))
    {
        return;
    }
    // Only the first argument counts; further ones are ignored.
    const bool bEnabled = FCString::ToBool(Args.front());
    if (UDebugSubsystem* Debug = GetDebugSubsystem(World))
    {
        // Stored before the broadcast, so a listener that reads the switch sees the new value.
        Debug->bDebugGridEnabled = bEnabled;
        Debug->OnDebugGridChanged.Broadcast(bEnabled);
    }
}
