/*
 * Routes keys from the window to the first player controller, and spreads a changed viewport size
 * to the user settings and the listeners.
 */
#include "world/GameViewportClient.h"

#include "world/GameUserSettings.h"
#include "world/PlayerController.h"
#include "world/World.h"

IMPLEMENT_CLASS(UGameViewportClient, "/Script/Engine.GameViewportClient")
void UGameViewportClient::DescribeClass(TClassBuilder<UGameViewportClient>&) {}

bool UGameViewportClient::InputKey(FViewport* InViewport, int32 ControllerId, const FKey& Key,
                                   EInputEvent EventType, float AmountDepressed, bool bGamepad)
{
    const UObject* GameInstance = GetOuter();
    UWorld* World = IsValid(GameInstance) ? GameInstance->GetWorld() : nullptr;
    // A key from another viewport or another controller id, or one arriving without a valid world,
    // counts as not used.
    if (InViewport != &Viewport || ControllerId != 0 || !IsValid(World))
    {
        return false;
    }
    APlayerController* Player = World->GetFirstPlayerController();
    return IsValid(Player) && Player->InputKey(Key, EventType, AmountDepressed, bGamepad);
}

void UGameViewportClient::SetViewportSize(FIntPoint Size)
{
    if (Size == Viewport.GetSizeXY())
    {
        return;
    }
    // Viewport and settings change before the broadcast, so a listener that reads either one
    // already sees the new size.
    Viewport.SetSizeXY(Size);
    UGameUserSettings::GetGameUserSettings()->SetScreenResolution(Size);
    OnViewportResized.Broadcast(Size);
}
