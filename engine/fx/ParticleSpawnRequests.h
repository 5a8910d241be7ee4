#pragma once

#include "core/WeakObjectPtr.h"
#include "fx/FXSystemComponent.h"
#include "world/WorldSubsystem.h"

#include <vector>

struct FParticleSpawnRequest
{
    // Null when the caller had no system to give; nothing was spawned then.
    UFXSystemAsset* System = nullptr;
    FVector Location;
    FRotator Rotation;
    FVector Scale;
    bool bAutoDestroy = false;
    bool bAutoActivate = false;
    // Whether the caller handed the component to the world's pool (UFXSystemPool), to be released there
    // when done and played again by a later spawn of the same system.
    bool bAutoRelease = false;
    // Niagara spawns only: whether a system out of view may be skipped. Nothing is skipped here.
    bool bPreCullCheck = false;
    // What was spawned; none when nothing was, or once it is gone.
    TWeakObjectPtr<UFXSystemComponent> Component;
};

// The particle spawns asked of this world, of both kinds, in the order they were asked, for the life of
// the world, so that a headless run and its tests see every one, also those that spawned nothing.
class UParticleSpawnRequests : public UWorldSubsystem
{
    DECLARE_CLASS(UParticleSpawnRequests, UWorldSubsystem)
public:
    const std::vector<FParticleSpawnRequest>& GetRequests() const { return Requests; }

    // The spawn behind both kinds: a component of ComponentClass showing Request.System, made only when
    // the context has a world and a system was given, and the request recorded in that world.
    static UFXSystemComponent* Spawn(const UObject* WorldContextObject, UClass* ComponentClass,
                                     FParticleSpawnRequest Request);

private:
    std::vector<FParticleSpawnRequest> Requests;
};
