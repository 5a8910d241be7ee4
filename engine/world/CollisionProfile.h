#pragma once

#include "core/Name.h"
#include "world/EngineTypes.h"

// A named set of collision settings that a primitive takes as a whole. There are no collision channels:
// the one query the engine answers is the pointer's trace (clicks, touches, cursor-over), so a profile
// says what it switches collision to and whether that trace hits it.
struct FCollisionProfile
{
    FName Name;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::NoCollision;
    bool bBlocksPointerTraces = false;

    // The project's profile of that name, or null.
    static const FCollisionProfile* Find(FName ProfileName);
};
