#pragma once

#include "core/Class.h"
#include "world/EngineTypes.h"
#include "world/TickFunction.h"

class AActor;

// Behaviour added to an actor. Its owner is the actor among its outers; the component is listed
// among the owner's components from its construction until it is freed. It plays between BeginPlay
// (started by the owner's BeginPlay) and EndPlay, and ticks only in between.
class UActorComponent : public UObject
{
    DECLARE_CLASS(UActorComponent, UObject)

public:
    UActorComponent();
    ~UActorComponent() override;

    AActor* GetOwner() const { return Owner; }
    template <class T> T* GetOwner() const { return Cast<T>(Owner); }

    // Components do not tick unless they say so (bCanEverTick is false by default).
    FTickFunction PrimaryComponentTick;
    void SetComponentTickEnabled(bool bEnabled) { PrimaryComponentTick.SetTickFunctionEnable(bEnabled); }
    bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
    virtual void TickComponent(float /*DeltaTime*/) {}

    virtual void BeginPlay() {}
    virtual void EndPlay(EEndPlayReason::Type /*Reason*/) {}
    bool HasBegunPlay() const { return bHasBegunPlay; }

    // For a component made after its owner began play: begins its play now. Components made in the
    // owner's constructor need not call it.
    void RegisterComponent();
    // Ends play and marks the component pending kill.
    void DestroyComponent();

    // BeginPlay and EndPlay once each, for the owner.
    void DispatchBeginPlay();
    void RouteEndPlay(EEndPlayReason::Type Reason);

private:
    AActor* Owner = nullptr;
    // The component's number among those made for its owner, which orders its tick among theirs.
    uint32 OrdinalInOwner = 0;
    bool bHasBegunPlay = false;
};
