// Console commands: each line of the input is run as a console line with the game's commands, in a fresh
// world of a fresh game instance, as --exec and the window's console run them.
#include "console/ConsoleManager.h"
#include "core/Log.h"
#include "runtime/ModuleManager.h"
#include "world/GameInstance.h"
#include "world/World.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The game module registers its commands when it starts; they stay for the whole process.
    const FLogCapture Quiet;
    FModuleManager::Get().StartupModules();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FLogCapture Quiet;
    auto* GameInstance = NewObject<UGameInstance>();
    GameInstance->Init();
    auto* World = NewObject<UWorld>();
    World->SetGameInstance(GameInstance);
    GameInstance->SetWorld(World);
    World->InitializeSubsystems();
    std::string_view Lines(reinterpret_cast<const char*>(Data), Size);
    while (!Lines.empty())
    {
        const size_t End = Lines.find('\n');
        FConsoleManager::Get().Execute(Lines.substr(0, End), World);
        Lines.remove_prefix(End == std::string_view::npos ? Lines.size() : End + 1);
    }
    World->CleanupWorld();
    World->MarkPendingKill();
    GameInstance->Shutdown();
    GameInstance->MarkPendingKill();
    CollectGarbage();
    return 0;
}
