#pragma once

#include "core/MathTypes.h"
#include "world/ActorComponent.h"
#include "world/AttachmentRules.h"

#include <vector>

// A component with a place: a transform relative to its attach parent (or to the world when it has
// none). The world transform is the relative one composed along the parent chain; it is cached and
// recomputed only after something on the chain moved.
class USceneComponent : public UActorComponent
{
    DECLARE_CLASS(USceneComponent, UActorComponent)

public:
    USceneComponent() = default;
    ~USceneComponent() override;

    // For constructors: attaches keeping the relative transform.
    void SetupAttachment(USceneComponent* Parent, FName SocketName = NAME_None);
    // Refuses a null parent and attachments that would make a cycle.
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules,
                           FName SocketName = NAME_None);
    void DetachFromComponent(const FDetachmentTransformRules& Rules);
    USceneComponent* GetAttachParent() const { return AttachParent; }
    const std::vector<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }

    const FVector& GetRelativeLocation() const { return RelativeLocation; }
    FTransform GetRelativeTransform() const { return {RelativeRotation, RelativeLocation, RelativeScale3D}; }
    void SetRelativeLocation(const FVector& NewLocation);
    void SetRelativeRotation(const FRotator& NewRotation);
    void SetRelativeScale3D(const FVector& NewScale3D);
    void SetRelativeTransform(const FTransform& NewTransform);

    const FTransform& GetComponentTransform() const;
    FVector GetComponentLocation() const { return GetComponentTransform().Translation; }
    FRotator GetComponentRotation() const { return GetComponentTransform().Rotation; }
    void SetWorldLocation(const FVector& NewLocation);
    void SetWorldRotation(const FRotator& NewRotation);
    void SetWorldScale3D(const FVector& NewScale3D);
    void SetWorldTransform(const FTransform& NewTransform);

    EComponentMobility::Type Mobility = EComponentMobility::Movable;
    void SetMobility(EComponentMobility::Type NewMobility) { Mobility = NewMobility; }

    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    bool IsVisible() const { return bVisible; }
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    bool IsHiddenInGame() const { return bHiddenInGame; }

private:
    void MarkWorldTransformDirty();
    FTransform GetParentTransform() const;

    FVector RelativeLocation;
    FRotator RelativeRotation;
    FVector RelativeScale3D = FVector::OneVector();
    USceneComponent* AttachParent = nullptr;
    std::vector<USceneComponent*> AttachChildren;
    // Dirty whenever an ancestor is dirty: a clean cache was computed from clean parents.
    mutable FTransform ComponentToWorld;
    mutable bool bWorldTransformDirty = true;
    bool bVisible = true;
    bool bHiddenInGame = false;
};
