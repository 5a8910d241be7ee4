#pragma once

#include "world/ActorComponent.h"

// The player's debug keys. It never ticks.
class UDebugComponent : public UActorComponent
{
    DECLARE_CLASS(UDebugComponent, UActorComponent)

public:
    UDebugComponent();

private:
    // Flips the debug window of the game's debug switches; called by name.
    void ToggleDebugWindow();
};
