#pragma once

#include "core/CoreTypes.h"

class AActor;
class FTickFunctionLists;
class UActorComponent;

// The stages of a world frame that actors and components tick in (see UWorld::Tick).
enum ETickingGroup
{
    TG_PrePhysics,
    TG_DuringPhysics,
    TG_PostPhysics,
    TG_PostUpdateWork,
};

// The tick settings of an actor or component. Until its owner begins play bStartWithTickEnabled is the
// switch (so constructors and deferred spawns may turn ticking off); from then on SetTickFunctionEnable
// turns it on and off. A function that can tick and is on is listed by its world in its group
// (FTickFunctionLists), so the world's frame walks only what ticks: TickGroup and bCanEverTick are read as
// the owner begins play and each time the function is turned on, so they are set before.
struct FTickFunction
{
    ETickingGroup TickGroup = TG_PrePhysics;
    bool bCanEverTick = true;
    bool bStartWithTickEnabled = true;
    bool bTickEvenWhenPaused = false;

    FTickFunction() = default;
    // The world's lists point at the function where its owner holds it.
    FTickFunction(const FTickFunction&) = delete;
    FTickFunction& operator=(const FTickFunction&) = delete;
    // Leaves the world's lists, so that a function freed while listed is never walked.
    ~FTickFunction();

    void SetTickFunctionEnable(bool bEnabled);
    bool IsTickFunctionEnabled() const
    {
        return bCanEverTick && (bRegistered ? bEnabledNow : bStartWithTickEnabled);
    }

    // For its owner as it begins play: the switch starts as bStartWithTickEnabled, and the function ticks
    // in Lists (null outside a world, or without an actor) for Actor, or for Component of Actor. Ordinal is
    // the component's number among the components made for Actor (from 1; 0 for the actor itself), which
    // with the actor's spawn order orders the ticks of a group.
    void RegisterTickFunction(FTickFunctionLists* Lists, AActor* Actor, UActorComponent* Component,
                              uint32 Ordinal);
    // For its owner as it ends play: it leaves the world's lists; the switch keeps its state.
    void UnRegisterTickFunction();

private:
    friend class FTickFunctionLists;
    // Joins or leaves the world's lists as the switch says.
    void UpdateListing();

    FTickFunctionLists* Lists = nullptr;
    AActor* Actor = nullptr;
    UActorComponent* Component = nullptr;
    // The actor's spawn order in the upper half, the ordinal in the lower: the order of the world's walk.
    uint64 Order = 0;
    // The group whose list holds the function, while bListed.
    ETickingGroup ListedGroup = TG_PrePhysics;
    bool bListed = false;
    bool bRegistered = false;
    bool bEnabledNow = false;
};
