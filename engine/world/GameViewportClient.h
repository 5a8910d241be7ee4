#pragma once

#include "core/Class.h"
#include "world/Viewport.h"

// The game's side of the window: holds the game viewport. Made by the game instance at its Init and
// owned by it, so it lasts across levels; players reach it through their local player.
class UGameViewportClient : public UObject
{
    DECLARE_CLASS(UGameViewportClient, UObject)

public:
    FViewport* GetGameViewport() { return &Viewport; }
    const FViewport* GetGameViewport() const { return &Viewport; }

private:
    FViewport Viewport;
};
