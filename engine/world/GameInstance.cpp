/*
 * Brings up the game-wide objects in Init, takes the subsystems down in Shutdown, and hands out
 * the current world, which it does not own.
 */
#include "world/GameInstance.h"

#include "world/GameInstanceSubsystem.h"
#include "world/GameViewportClient.h"
#include "world/World.h"

IMPLEMENT_CLASS(UGameInstance, "/Script/Engine.GameInstance")
void UGameInstance::DescribeClass(TClassBuilder<UGameInstance>&) {}

// The collection is given the base class of the subsystems that belong to it.
UGameInstance::UGameInstance() : Subsystems(UGameInstanceSubsystem::StaticClass()) {}

void UGameInstance::Init()
{
    // First, so that subsystems and the first level already find the viewport.
    if (ViewportClient == nullptr)
    {
        ViewportClient = NewObject<UGameViewportClient>(this, nullptr, "GameViewportClient");
    }
    Subsystems.Initialize(this);
}

void UGameInstance::Shutdown()
{
    Subsystems.Deinitialize();
}

UWorld* UGameInstance::GetWorld() const
{
    // Null before a world is set, and again once that world is gone, as the reference is weak.
    return World.Get();
}

void UGameInstance::SetWorld(UWorld* InWorld)
{
    World = InWorld;
}
