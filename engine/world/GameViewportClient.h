#pragma once

#include "core/Class.h"
#include "core/MulticastDelegate.h"
#include "world/InputCoreTypes.h"
#include "world/Viewport.h"

// The game's side of the window: holds the game viewport and passes the keys pressed over it to the
// player. Made by the game instance at its Init and owned by it, so it lasts across levels; players reach
// it through their local player.
class UGameViewportClient : public UObject
{
    DECLARE_CLASS(UGameViewportClient, UObject)

public:
    FViewport* GetGameViewport() { return &Viewport; }
    const FViewport* GetGameViewport() const { return &Viewport; }

    // The size of what the game is drawn into, as the window has it now. A new size is the player's screen
    // resolution from then on (the user settings, which the camera fits its view to), and
    // OnViewportResized then tells whoever lays the screen out.
    void SetViewportSize(FIntPoint Size);
    TMulticastDelegate<FIntPoint> OnViewportResized;

    // A key over InViewport: goes to player controller ControllerId of the game instance's world (there
    // is one player, 0). False when there is no such player or it did not use the key.
    virtual bool InputKey(FViewport* InViewport, int32 ControllerId, const FKey& Key, EInputEvent EventType,
                          float AmountDepressed = 1.f, bool bGamepad = false);

private:
    FViewport Viewport;
};
