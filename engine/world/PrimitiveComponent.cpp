/*
 * Keeps a drawn component's material slots, world bounds and pointer-collision state. Bounds flow
 * from a local box through TransformBox into a cache that GetBoundsOf refreshes on demand, and the
 * origin and extent getters read that result. Setting a collision profile stores whether it blocks
 * the pointer, which BlocksPointerTraces later combines with the collision switch.
 */
#include "world/PrimitiveComponent.h"

#include "core/Log.h"
#include "world/CollisionProfile.h"
#include "world/MaterialInterface.h"

IMPLEMENT_CLASS_FLAGS(UPrimitiveComponent, "/Script/Engine.PrimitiveComponent", CLASS_Abstract)
void UPrimitiveComponent::DescribeClass(TClassBuilder<UPrimitiveComponent>& Class)
{
    Class.Property<&UPrimitiveComponent::TranslucencySortPriority>("TranslucencySortPriority",
                                                                   CPF_EditAnywhere);
}

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32 Index) const
{
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    return Index >= 0 && static_cast<size_t>(Index) < Materials.size() ? Materials[Index].Get() : nullptr;
}

void UPrimitiveComponent::SetMaterial(int32 Index, UMaterialInterface* Material)
{
    if (Index < 0)
    {
        LogError("World", "'{}' has no material slot {}", GetPathName(), Index);
        return;
    }
    if (static_cast<size_t>(Index) >= Materials.size())
    {
        // Slots skipped over stay empty: setting index 3 on a component without slots makes four,
        // of which 0 to 2 read as null.
        Materials.resize(Index + 1);
    }
    Materials[Index] = Material;
}

namespace
{
bool SameBox(const FBox& A, const FBox& B)
{
    // Two invalid boxes count as equal whatever their corners hold.
    return A.bIsValid == B.bIsValid && (!A.bIsValid || (A.Min == B.Min && A.Max == B.Max));
}

// The world box of a local box: its centre transformed, and on each world axis the sum of what the
// scaled and turned local half-sizes reach along it.
FBox TransformBox(const FBox& Local, const FTransform& Transform)
{
    if (!Local.bIsValid)
    {
        return FBox();
    }
    const FVector Centre = Transform.TransformPosition(Local.GetCenter());
    const FVector Half = Local.GetExtent() * Transform.Scale3D;
    // A negative scale mirrors the box, so the half-sizes are made positive to remain reaches.
    FVector Reach(std::abs(Half.X), std::abs(Half.Y), std::abs(Half.Z));
    if (!Transform.Rotation.IsZero())
    {
        auto Abs = [](const FVector& V) { return FVector(std::abs(V.X), std::abs(V.Y), std::abs(V.Z)); };
        const FRotator& Rotation = Transform.Rotation;
        // Each half-axis is turned on its own and the absolute parts are added: half-sizes (10, 5,
        // 0) turned 90 degrees about Z reach (0, 10, 0) and (5, 0, 0), giving (5, 10, 0).
        Reach = Abs(Rotation.RotateVector(FVector(Half.X, 0.f, 0.f))) +
                Abs(Rotation.RotateVector(FVector(0.f, Half.Y, 0.f))) +
                Abs(Rotation.RotateVector(FVector(0.f, 0.f, Half.Z)));
    }
    FBox World;
    World += Centre - Reach;
    World += Centre + Reach;
    return World;
}
} // namespace

const FBox& UPrimitiveComponent::GetBoundsOf(const FBox& Local) const
{
    // Comparing what the bounds come from costs less than keeping every mover informed, and cannot miss a
    // change (a local size read from a file, a parent moved).
    const FTransform& Transform = GetComponentTransform();
    if (!bBoundsCached || !SameBox(Local, CachedLocalBounds) || !(Transform == CachedBoundsTransform))
    {
        // Both inputs are stored with the result, as the next call compares against them. The
        // returned reference is to this cache, so a later recomputation changes what it shows.
        CachedLocalBounds = Local;
        CachedBoundsTransform = Transform;
        CachedBounds = TransformBox(Local, Transform);
        bBoundsCached = true;
    }
    return CachedBounds;
}

FVector UPrimitiveComponent::GetBoundsOrigin() const
{
    const FBox& Bounds = GetBounds();
    return Bounds.bIsValid ? Bounds.GetCenter() : GetComponentLocation();
}

FVector UPrimitiveComponent::GetBoundsExtent() const
{
    const FBox& Bounds = GetBounds();
    return Bounds.bIsValid ? Bounds.GetExtent() : FVector::ZeroVector();
}

void UPrimitiveComponent::SetCollisionProfileName(FName ProfileName, bool)
{
    CollisionProfileName = ProfileName;
    const FCollisionProfile* Profile = FCollisionProfile::Find(ProfileName);
    // An unknown profile clears this flag, so a blocking profile set earlier no longer counts.
    bProfileBlocksPointer = Profile != nullptr && Profile->bBlocksPointerTraces;
    if (Profile != nullptr)
    {
        CollisionEnabled = Profile->CollisionEnabled;
    }
    else if (!ProfileName.IsNone())
    {
        LogWarning("World", "'{}': unknown collision profile '{}'; the pointer's traces pass through it",
                   GetPathName(), ProfileName);
    }
}

bool UPrimitiveComponent::BlocksPointerTraces() const
{
    return bProfileBlocksPointer && IsQueryCollisionEnabled();
}
