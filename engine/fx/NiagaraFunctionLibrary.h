#pragma once

#include "core/MathTypes.h"

class UNiagaraComponent;
class UNiagaraSystem;
class UObject;

// What becomes of a spawned Niagara component when its system is done.
enum class ENCPoolMethod : uint8
{
    None,
    // Handed back to the pool by itself.
    AutoRelease,
};

// Functions for Niagara particle systems, for any object inside a world (the world context). An unusable
// context is reported, and nothing is spawned or recorded.
class UNiagaraFunctionLibrary
{
public:
    UNiagaraFunctionLibrary() = delete;

    // Shows SystemTemplate at Location, on an actor of its own. Every call is recorded in the world's
    // UParticleSpawnRequests; without a system nothing is spawned and the result is null. When the system
    // is done an AutoRelease component goes back to the world's pool, to be reused by a later spawn of the
    // same system; otherwise bAutoDestroy frees it, and without either it stays, empty, until the world
    // ends. bAutoActivate and bPreCullCheck are recorded; a component always plays its system at once, in
    // view or not.
    static UNiagaraComponent*
    SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate, FVector Location,
                          FRotator Rotation = FRotator(), FVector Scale = FVector(1.f, 1.f, 1.f),
                          bool bAutoDestroy = true, bool bAutoActivate = true,
                          ENCPoolMethod PoolingMethod = ENCPoolMethod::None, bool bPreCullCheck = true);
};
