#pragma once

#include "core/WeakObjectPtr.h"
#include "world/SceneComponent.h"

#include <vector>

class UMaterialInterface;

// A scene component that is drawn: its materials, its place in the translucent draw order, its bounds
// and its collision settings.
class UPrimitiveComponent : public USceneComponent
{
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent)

public:
    // Among translucent primitives, higher priorities draw later (on top).
    int32 TranslucencySortPriority = 0;
    void SetTranslucentSortPriority(int32 NewPriority) { TranslucencySortPriority = NewPriority; }
    int32 GetTranslucentSortPriority() const { return TranslucencySortPriority; }

    // Material slots set on this component. A slot holds its material weakly: a material that is gone
    // reads as none.
    virtual UMaterialInterface* GetMaterial(int32 Index) const;
    // Grows the slots up to Index; a negative index is refused.
    virtual void SetMaterial(int32 Index, UMaterialInterface* Material);

    // The extent of what the component shows or occupies, in its own space; empty by default. Kinds
    // with a size override it.
    virtual FBox CalcLocalBounds() const { return FBox(); }
    // The local bounds after the component's world transform, boxed again along the world axes; empty
    // when the local bounds are. Recomputed only when the transform or the local bounds changed.
    const FBox& GetBounds() const { return GetBoundsOf(CalcLocalBounds()); }
    // The centre of the bounds; the component's location when they are empty.
    FVector GetBoundsOrigin() const;
    // Half the size of the bounds; zero when they are empty.
    FVector GetBoundsExtent() const;

    // Takes the profile's collision switch (see FCollisionProfile). The profile stays in force when the
    // switch is changed afterwards: a "NoCollision" primitive is never hit by the pointer, whatever its
    // switch. An unknown profile is recorded, with a message, and leaves the switch as it is.
    void SetCollisionProfileName(FName ProfileName, bool bUpdateOverlaps = true);
    void SetCollisionEnabled(ECollisionEnabled::Type NewType) { CollisionEnabled = NewType; }
    ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
    bool IsCollisionEnabled() const { return CollisionEnabled != ECollisionEnabled::NoCollision; }
    bool IsQueryCollisionEnabled() const
    {
        return CollisionEnabled == ECollisionEnabled::QueryOnly ||
               CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
    }
    // Whether the pointer's traces can hit this primitive: its collision answers queries and its profile
    // blocks the pointer.
    bool BlocksPointerTraces() const;
    void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
    {
        bGenerateOverlapEvents = bInGenerateOverlapEvents;
    }

    ECanBeCharacterBase CanCharacterStepUpOn = ECB_Yes;

protected:
    // GetBounds for local bounds that the caller has at hand: kinds whose size comes from what they read
    // anyway read it once.
    const FBox& GetBoundsOf(const FBox& Local) const;

private:
    std::vector<TWeakObjectPtr<UMaterialInterface>> Materials;
    FName CollisionProfileName;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    bool bGenerateOverlapEvents = true;
    bool bProfileBlocksPointer = false;
    // What the cached bounds were computed from.
    mutable FBox CachedLocalBounds;
    mutable FTransform CachedBoundsTransform;
    mutable FBox CachedBounds;
    mutable bool bBoundsCached = false;
};
