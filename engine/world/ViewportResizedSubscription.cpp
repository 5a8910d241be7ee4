/*
 * Ends a subscription to a viewport client's resize event, and finds the client by going from an
 * object to its world and game instance, giving null where a link is absent.
 */
#include "world/ViewportResizedSubscription.h"

#include "world/GameInstance.h"
#include "world/World.h"

void FViewportResizedSubscription::Reset()
{
    if (UGameViewportClient* Subscribed = Client.Get())
    {
        Subscribed->OnViewportResized.Remove(Handle);
    }
    // Both are emptied even when the client is gone, so a second Reset removes nothing.
    Client.Reset();
    Handle.Reset();
}

UGameViewportClient* FViewportResizedSubscription::FindViewportClient(const UObject* Object)
{
    const UWorld* World = Object != nullptr ? Object->GetWorld() : nullptr;
    const UGameInstance* Instance = World != nullptr ? World->GetGameInstance() : nullptr;
    return Instance != nullptr ? Instance->GetGameViewportClient() : nullptr;
}
