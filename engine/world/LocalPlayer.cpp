#include "world/LocalPlayer.h"

#include "world/GameInstance.h"
#include "world/World.h"

IMPLEMENT_CLASS(ULocalPlayer, "/Script/Engine.LocalPlayer")
void ULocalPlayer::DescribeClass(TClassBuilder<ULocalPlayer>&) {}

UGameViewportClient* ULocalPlayer::GetViewportClient() const
{
    // Looked up rather than kept: the player lives with a level, the viewport client with the game.
    const UWorld* World = GetWorld();
    const UGameInstance* GameInstance = World != nullptr ? World->GetGameInstance() : nullptr;
    return IsValid(GameInstance) ? GameInstance->GetGameViewportClient() : nullptr;
}
