#pragma once

#include "core/MulticastDelegate.h"
#include "world/GameInstanceSubsystem.h"
#include "world/TickableGameObject.h"

// The game's debug switches. One per game instance, so they survive level changes; both start off.
class UDebugSubsystem : public UGameInstanceSubsystem, public FTickableGameObject
{
    DECLARE_CLASS(UDebugSubsystem, UGameInstanceSubsystem)

public:
    // Ticks only while the debug window is on; it shows nothing yet.
    bool IsTickable() const override { return bDebugWindowEnabled; }
    void Tick(float /*DeltaTime*/) override {}

    bool bDebugWindowEnabled = false;
    // Set by "vt.debuggrid", which then broadcasts it; read when a board is built.
    bool bDebugGridEnabled = false;
    TMulticastDelegate<bool> OnDebugGridChanged;
};

// The debug switches of the game instance of WorldContext's world; null when any link is missing or dying.
UDebugSubsystem* GetDebugSubsystem(const UObject* WorldContext);
