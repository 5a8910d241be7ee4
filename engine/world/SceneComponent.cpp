/*
 * Maintains the attachment tree and the transforms of its components. Setters write only the
 * relative transform and mark the cached world transform dirty, down through the children;
 * GetComponentTransform recomputes it when next asked. World setters convert their value into the
 * parent's space and go through the relative setters. Parent and child hold plain pointers to each
 * other, so attaching, detaching and destruction update both sides.
 */
#include "world/SceneComponent.h"

#include "core/Log.h"

#include <algorithm>

IMPLEMENT_CLASS(USceneComponent, "/Script/Engine.SceneComponent")
void USceneComponent::DescribeClass(TClassBuilder<USceneComponent>&) {}

USceneComponent::~USceneComponent()
{
    // Whichever of parent and child is freed first unhooks the other.
    if (AttachParent != nullptr)
    {
        std::erase(AttachParent->AttachChildren, this);
    }
    for (USceneComponent* Child : AttachChildren)
    {
        // The children outlive this component as roots: their relative transform is kept and now
        // counts from the world, so their cached world transforms no longer hold.
        Child->AttachParent = nullptr;
        Child->MarkWorldTransformDirty();
    }
}

void USceneComponent::SetupAttachment(USceneComponent* Parent, FName SocketName)
{
    AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform, SocketName);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules,
                                        FName)
{
    if (Parent == nullptr)
    {
        LogError("World", "cannot attach '{}' to nothing", GetPathName());
        return false;
    }
    // The walk starts at Parent itself, so it catches attaching to oneself as well as to a
    // descendant. A cycle would make the recursion in GetComponentTransform endless.
    for (const USceneComponent* Ancestor = Parent; Ancestor != nullptr; Ancestor = Ancestor->AttachParent)
    {
        if (Ancestor == this)
        {
            LogError("World", "cannot attach '{}' to '{}': it would be attached to itself", GetPathName(),
                     Parent->GetPathName());
            return false;
        }
    }
    if (Parent == AttachParent)
    {
        return true;
    }
    // Taken by value before the links change: afterwards the same call would compose with the new
    // parent.
    const FTransform World = GetComponentTransform();
    if (AttachParent != nullptr)
    {
        std::erase(AttachParent->AttachChildren, this);
    }
    AttachParent = Parent;
    Parent->AttachChildren.push_back(this);
    // The relative transform that keeps the component where it was. With an unturned, unscaled
    // parent at X 4, a component at world X 10 gets 6 under KeepWorld; under the other rules its
    // stored X of 10 stays and puts it at 14.
    const FTransform Kept = World.GetRelativeTransform(Parent->GetComponentTransform());
    if (Rules.LocationRule == EAttachmentRule::KeepWorld)
    {
        RelativeLocation = Kept.Translation;
    }
    if (Rules.RotationRule == EAttachmentRule::KeepWorld)
    {
        RelativeRotation = Kept.Rotation;
    }
    if (Rules.ScaleRule == EAttachmentRule::KeepWorld)
    {
        RelativeScale3D = Kept.Scale3D;
    }
    MarkWorldTransformDirty();
    return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& Rules)
{
    if (AttachParent == nullptr)
    {
        return;
    }
    // Copied while still attached, since the parent's part is lost once the link is cut. Parts
    // whose rule is not KeepWorld keep their relative values, which then count from the world.
    const FTransform World = GetComponentTransform();
    std::erase(AttachParent->AttachChildren, this);
    AttachParent = nullptr;
    if (Rules.LocationRule == EDetachmentRule::KeepWorld)
    {
        RelativeLocation = World.Translation;
    }
    if (Rules.RotationRule == EDetachmentRule::KeepWorld)
    {
        RelativeRotation = World.Rotation;
    }
    if (Rules.ScaleRule == EDetachmentRule::KeepWorld)
    {
        RelativeScale3D = World.Scale3D;
    }
    MarkWorldTransformDirty();
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
    RelativeLocation = NewLocation;
    MarkWorldTransformDirty();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
    RelativeRotation = NewRotation;
    MarkWorldTransformDirty();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale3D)
{
    RelativeScale3D = NewScale3D;
    MarkWorldTransformDirty();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
    RelativeLocation = NewTransform.Translation;
    RelativeRotation = NewTransform.Rotation;
    RelativeScale3D = NewTransform.Scale3D;
    MarkWorldTransformDirty();
}

const FTransform& USceneComponent::GetComponentTransform() const
{
    if (bWorldTransformDirty)
    {
        // The component's own transform applies first, then the parent's. Asking the parent
        // refreshes its cache too, so the whole chain up to the first clean ancestor is clean
        // before this one is.
        ComponentToWorld = AttachParent != nullptr
                               ? GetRelativeTransform() * AttachParent->GetComponentTransform()
                               : GetRelativeTransform();
        bWorldTransformDirty = false;
    }
    return ComponentToWorld;
}

FTransform USceneComponent::GetParentTransform() const
{
    return AttachParent != nullptr ? AttachParent->GetComponentTransform() : FTransform();
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
    // Undoes the parent's transform: under an unturned, unscaled parent at X 100, world X 130 is
    // stored as 30. A root's relative location is its world location.
    SetRelativeLocation(AttachParent != nullptr ? GetParentTransform().InverseTransformPosition(NewLocation)
                                                : NewLocation);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
    // Only the rotation of the converted transform is used, so the zero location given here has no
    // effect on the result.
    SetRelativeRotation(
        AttachParent != nullptr
            ? FTransform(NewRotation, FVector()).GetRelativeTransform(GetParentTransform()).Rotation
            : NewRotation);
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale3D)
{
    SetRelativeScale3D(
        AttachParent != nullptr
            ? FTransform(FRotator(), FVector(), NewScale3D).GetRelativeTransform(GetParentTransform()).Scale3D
            : NewScale3D);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
    SetRelativeTransform(AttachParent != nullptr ? NewTransform.GetRelativeTransform(GetParentTransform())
                                                 : NewTransform);
}

void USceneComponent::MarkWorldTransformDirty()
{
    // A dirty component has only dirty descendants, because cleaning any of them cleans its
    // ancestors first. The walk can therefore stop here, and repeated moves without a read in
    // between cost nothing further down.
    if (bWorldTransformDirty)
    {
        return;
    }
    bWorldTransformDirty = true;
    for (USceneComponent* Child : AttachChildren)
    {
        Child->MarkWorldTransformDirty();
    }
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    // Without propagation the children keep their own flags; with it, the whole subtree is
    // overwritten, whatever each child had.
    bVisible = bNewVisibility;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            Child->SetVisibility(bNewVisibility, true);
        }
    }
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    bHiddenInGame = bNewHidden;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            Child->SetHiddenInGame(bNewHidden, true);
        }
    }
}
