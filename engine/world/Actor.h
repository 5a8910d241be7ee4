#pragma once

#include "core/Class.h"
#include "core/DynamicMulticastDelegate.h"
#include "core/WeakObjectPtr.h"
#include "world/EngineTypes.h"
#include "world/InputCoreTypes.h"
#include "world/TickFunction.h"

#include <vector>

class AActor;
class UActorComponent;
class USceneComponent;

// The actor's pointer events, sent by the player controller (see APlayerController).
using FActorOnClickedSignature = TDynamicMulticastDelegate<AActor*, FKey>;
using FActorCursorOverSignature = TDynamicMulticastDelegate<AActor*>;
using FActorTouchSignature = TDynamicMulticastDelegate<ETouchIndex::Type, AActor*>;

// Something placed in a world. The world owns it (it is made by UWorld::SpawnActor), the actor owns its
// components, and its root component places it. An actor plays from BeginPlay to EndPlay, and ticks only
// in between.
class AActor : public UObject
{
    DECLARE_CLASS(AActor, UObject)

public:
    AActor() = default;
    ~AActor() override;

    // For constructors: a component (or other object) owned by this actor.
    template <class T> T* CreateDefaultSubobject(FName Name)
    {
        return NewObject<T>(this, T::StaticClass(), Name);
    }

    USceneComponent* GetRootComponent() const { return RootComponent; }
    // Refuses a component of another actor.
    bool SetRootComponent(USceneComponent* NewRootComponent);
    // In creation order; destroyed components stay listed until they are collected.
    const std::vector<UActorComponent*>& GetComponents() const { return OwnedComponents; }
    // The first live component of Class or a class derived from it.
    UActorComponent* FindComponentByClass(const UClass* Class) const;
    template <class T> T* FindComponentByClass() const
    {
        return static_cast<T*>(FindComponentByClass(T::StaticClass()));
    }

    // The root component's world transform. Without a root component the actor sits at the origin and
    // the setters do nothing (they return false). Sweeps are not supported: bSweep is ignored.
    FVector GetActorLocation() const;
    bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, void* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    FRotator GetActorRotation() const;
    bool SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport = ETeleportType::None);
    FVector GetActorScale3D() const;
    void SetActorScale3D(const FVector& NewScale3D);
    FTransform GetActorTransform() const;
    bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false,
                           void* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

    // The union of the bounds of the actor's primitive components (only of those whose collision is on,
    // when asked), as centre and half-size; both zero when no primitive has bounds. There are no child
    // actors, so bIncludeFromChildActors changes nothing.
    void GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent,
                        bool bIncludeFromChildActors = false) const;

    // A hidden actor is not drawn and the pointer passes through it.
    void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }
    bool IsHidden() const { return bHidden; }

    // A press and a release of a click key over the actor, with the key.
    FActorOnClickedSignature OnClicked;
    FActorOnClickedSignature OnReleased;
    // The mouse cursor came over the actor, or left it.
    FActorCursorOverSignature OnBeginCursorOver;
    FActorCursorOverSignature OnEndCursorOver;
    // A finger came down on the actor or was lifted from it; a finger came over it or left it.
    FActorTouchSignature OnInputTouchBegin;
    FActorTouchSignature OnInputTouchEnd;
    FActorTouchSignature OnInputTouchEnter;
    FActorTouchSignature OnInputTouchLeave;

    AActor* GetOwner() const { return Owner.Get(); }
    void SetOwner(AActor* NewOwner) { Owner = NewOwner; }

    FTickFunction PrimaryActorTick;
    // The actor's place in its world's spawn order, from 1; 0 for an actor that no world spawned.
    uint32 GetSpawnOrder() const { return SpawnOrder; }
    // How many components were ever made for the actor; each one's number among them orders its tick.
    uint32 GetComponentsMade() const { return ComponentsMade; }
    void SetActorTickEnabled(bool bEnabled) { PrimaryActorTick.SetTickFunctionEnable(bEnabled); }
    bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }
    virtual void Tick(float /*DeltaSeconds*/) {}

    // Construction, run by FinishSpawning with the spawn transform.
    virtual void OnConstruction(const FTransform& /*Transform*/) {}
    virtual void PostInitializeComponents() {}
    // The base begins play of the components; overrides call it.
    virtual void BeginPlay();
    // The base ends play of the components that began; overrides call it.
    virtual void EndPlay(EEndPlayReason::Type Reason);
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

    // The end of spawning, run by SpawnActor unless it was deferred: moves the actor to Transform, runs
    // its construction, and begins its play when the world already plays. Runs once.
    void FinishSpawning(const FTransform& Transform);
    // BeginPlay once, for the world; ticking starts with it.
    void DispatchBeginPlay();
    // EndPlay once, if play began, then drops the timers bound to this actor.
    void RouteEndPlay(EEndPlayReason::Type Reason);

    // Ends play and marks the actor and everything it owns pending kill at once; the memory is freed by
    // the next collection. Returns true (also for an actor already destroyed).
    bool Destroy();

private:
    friend class UActorComponent;
    friend class UWorld;
    // The component's number among those made for the actor, from 1.
    uint32 AddOwnedComponent(UActorComponent* Component)
    {
        OwnedComponents.push_back(Component);
        return ++ComponentsMade;
    }
    void RemoveOwnedComponent(UActorComponent* Component);
    // The lists of the world that spawned the actor; null for one that no world spawned.
    FTickFunctionLists* GetWorldTickLists() const;

    USceneComponent* RootComponent = nullptr;
    std::vector<UActorComponent*> OwnedComponents;
    TWeakObjectPtr<AActor> Owner;
    uint32 SpawnOrder = 0;
    uint32 ComponentsMade = 0;
    bool bActorInitialized = false;
    bool bActorHasBegunPlay = false;
    bool bHidden = false;
};
