#pragma once

#include "core/MathTypes.h"

class UObject;
class UParticleSystem;
class UParticleSystemComponent;

// What becomes of a spawned Cascade component when its system is done.
enum class EPSCPoolMethod : uint8
{
    None,
    // Handed back to the pool by itself.
    AutoRelease,
};

// Particle functions for any object inside a world (the world context). The world's UGameplayStatics
// cannot spawn particles (the world layer does not see this one), so the Cascade spawn lives here. An
// unusable context is reported, and nothing is spawned or recorded.
class UFXStatics
{
public:
    UFXStatics() = delete;

    // Shows EmitterTemplate at Location, on an actor of its own. Every call is recorded in the world's
    // UParticleSpawnRequests; without a template nothing is spawned and the result is null. When the
    // system is done an AutoRelease component goes back to the world's pool, to be reused by a later
    // spawn of the same system; otherwise bAutoDestroy frees it, and without either it stays, empty, until
    // the world ends. bAutoActivateSystem is recorded; a component always plays its system at once.
    static UParticleSystemComponent* SpawnEmitterAtLocation(
        const UObject* WorldContextObject, UParticleSystem* EmitterTemplate, FVector Location,
        FRotator Rotation = FRotator(), FVector Scale = FVector(1.f, 1.f, 1.f), bool bAutoDestroy = true,
        EPSCPoolMethod PoolingMethod = EPSCPoolMethod::None, bool bAutoActivateSystem = true);
};
