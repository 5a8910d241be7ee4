#pragma once

#include "core/OrderedMap.h"
#include "world/PrimitiveComponent.h"

class UFXSystemAsset;
class UWorld;

// A particle system shown in the world, of either kind. A spawned one is the root of an actor of its own,
// so it is placed, ordered among translucent primitives and freed like any other component.
class UFXSystemComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UFXSystemComponent, UPrimitiveComponent)

public:
    UFXSystemComponent();

    // Particle systems carry no duration of their own, so a component that destroys itself when done
    // lives this long, in game time.
    static constexpr float AutoDestroyDelay = 2.f;

    // Makes a component of Class (a kind of UFXSystemComponent) showing System at Transform in World.
    // With bAutoDestroy its actor is destroyed AutoDestroyDelay later; otherwise it stays until the world
    // ends. Null, with a message, when the actor cannot be spawned.
    static UFXSystemComponent* Spawn(UWorld* World, UClass* Class, UFXSystemAsset* System,
                                     const FTransform& Transform, bool bAutoDestroy);

    UFXSystemAsset* GetFXSystemAsset() const { return System; }

    // Sets a colour parameter of the system by name; a later value replaces an earlier one.
    void SetColorParameter(FName ParameterName, FLinearColor Param);
    const TOrderedMap<FName, FLinearColor>& GetColorParameters() const { return ColorParameters; }

    void TickComponent(float DeltaTime) override;

private:
    UFXSystemAsset* System = nullptr;
    TOrderedMap<FName, FLinearColor> ColorParameters;
    float TimeLeft = AutoDestroyDelay;
};
