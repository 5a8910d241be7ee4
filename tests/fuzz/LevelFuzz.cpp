// Levels: the input is one more level file of the content, loaded into a fresh world with the game's
// classes, so that its actors are spawned and constructed as the engine does it.
#include "FuzzContent.h"

#include "assets/AssetManager.h"
#include "core/Log.h"
#include "world/LevelLoader.h"
#include "world/World.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FLogCapture Quiet;
    const FFuzzContent& Content = FFuzzContent::Get();
    Content.Write("Maps/Fuzz.json", Data, Size);
    const std::unique_ptr<FAssetManager> Assets = Content.Mount();
    UWorld* World = NewObject<UWorld>();
    World->InitializeSubsystems();
    LoadLevel(*World, "/Game/Maps/Fuzz");
    World->CleanupWorld();
    World->MarkPendingKill();
    CollectGarbage();
    return 0;
}
