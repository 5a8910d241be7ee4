#pragma once

#include "core/Class.h"
#include "world/Actor.h"

class APlayerController;

// The rules of a level: spawned by the world before play starts, it brings in the player.
class AGameModeBase : public AActor
{
    DECLARE_CLASS(AGameModeBase, AActor)

public:
    AGameModeBase();

    // Spawns the player controller (of PlayerControllerClass, or APlayerController when unset) with its
    // local player. Run once by UWorld::SetupGameMode.
    virtual APlayerController* Login();

    TSubclassOf<APlayerController> PlayerControllerClass;
};
