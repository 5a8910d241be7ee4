#pragma once

#include "core/OrderedMap.h"
#include "fx/ParticleSimulation.h"
#include "world/PrimitiveComponent.h"

class UFXSystemAsset;
class UWorld;

// A particle system shown in the world, of either kind. A spawned one is the root of an actor of its own,
// so it is placed, ordered among translucent primitives and freed like any other component. It steps its
// particles in the post-update-work group, the last of the frame, so they stand still while the game is
// paused.
//
// When the system is done (every emitter has made its particles and all have died) an auto-release
// component goes back to its world's pool (UFXSystemPool), hidden, to be played again by a later spawn of
// the same system; otherwise an auto-destroy one destroys its actor, and any other stays, showing nothing.
class UFXSystemComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UFXSystemComponent, UPrimitiveComponent)

public:
    UFXSystemComponent();

    // A component of Class (a kind of UFXSystemComponent) showing System at Transform in World, taken
    // from the world's pool when bAutoRelease and a released one of that class and system is there, made
    // otherwise; then activated. Null, with a message, when the actor cannot be spawned.
    static UFXSystemComponent* Spawn(UWorld* World, UClass* Class, UFXSystemAsset* System,
                                     const FTransform& Transform, bool bAutoDestroy, bool bAutoRelease);

    UFXSystemAsset* GetFXSystemAsset() const { return System; }

    // Starts the system from its beginning, its draws seeded from one FMath::Rand, so that the game's own
    // sequence advances by one draw per system played and a replay shows the same particles.
    void Activate();
    // Playing: activated and not done yet.
    bool IsActive() const { return bActive; }
    const FParticleSimulation& GetSimulation() const { return Simulation; }

    // Sets a colour parameter of the system by name; a later value replaces an earlier one. Emitters
    // that name the parameter multiply their colour by it.
    void SetColorParameter(FName ParameterName, FLinearColor Param);
    const TOrderedMap<FName, FLinearColor>& GetColorParameters() const { return ColorParameters; }

    void TickComponent(float DeltaTime) override;

private:
    // The pool's part: taken out for a new spawn, or put back when done.
    friend class UFXSystemPool;
    void ResetForReuse(const FTransform& Transform);
    void SetReleased();

    UFXSystemAsset* System = nullptr;
    TOrderedMap<FName, FLinearColor> ColorParameters;
    FParticleSimulation Simulation;
    bool bAutoDestroy = false;
    bool bAutoRelease = false;
    bool bActive = false;
};
