/*
 * Brings the player into a level: Login spawns a controller with construction deferred, gives it a
 * local player, and only then finishes the spawn.
 */
#include "world/GameModeBase.h"

#include "world/LocalPlayer.h"
#include "world/PlayerController.h"
#include "world/World.h"

IMPLEMENT_CLASS(AGameModeBase, "/Script/Engine.GameModeBase")
void AGameModeBase::DescribeClass(TClassBuilder<AGameModeBase>& Class)
{
    Class.Property<&AGameModeBase::PlayerControllerClass>("PlayerControllerClass", CPF_Edit);
}

AGameModeBase::AGameModeBase() : PlayerControllerClass(APlayerController::StaticClass()) {}

APlayerController* AGameModeBase::Login()
{
    UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return nullptr;
    }
    // An unset PlayerControllerClass still yields a controller, because the base class stands in
    // for it.
    UClass* Class = PlayerControllerClass ? PlayerControllerClass.Get() : APlayerController::StaticClass();
    FActorSpawnParameters Parameters;
    // Holds construction back so that SetPlayer can run first; FinishSpawning must follow to
    // complete the spawn.
    Parameters.bDeferConstruction = true;
    auto* Controller = World->SpawnActor<APlayerController>(Class, FTransform(), Parameters);
    if (Controller == nullptr)
    {
        return nullptr;
    }
    // Before spawning finishes, so the controller has its player from its construction on.
    Controller->SetPlayer(NewObject<ULocalPlayer>(Controller));
    Controller->FinishSpawning(FTransform());
    return Controller;
}
