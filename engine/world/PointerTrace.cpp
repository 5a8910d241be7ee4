#include "world/PointerTrace.h"

#include "world/PrimitiveComponent.h"
#include "world/ViewProjection.h"
#include "world/World.h"

#include <limits>

namespace
{
// Where a ray enters a box, by the slab method: the ray runs from its origin on, so a box behind it is
// missed and a box around its origin is entered at 0. Faces count as inside.
bool EnterBox(const FBox& Box, const FVector& Origin, const FVector& Direction, float& OutDistance)
{
    if (!Box.bIsValid)
    {
        return false;
    }
    float Enter = 0.f;
    float Leave = std::numeric_limits<float>::max();
    const float Origins[] = {Origin.X, Origin.Y, Origin.Z};
    const float Directions[] = {Direction.X, Direction.Y, Direction.Z};
    const float Mins[] = {Box.Min.X, Box.Min.Y, Box.Min.Z};
    const float Maxs[] = {Box.Max.X, Box.Max.Y, Box.Max.Z};
    for (int Axis = 0; Axis < 3; ++Axis)
    {
        if (Directions[Axis] == 0.f)
        {
            // Along the slab: inside it everywhere or nowhere.
            if (Origins[Axis] < Mins[Axis] || Origins[Axis] > Maxs[Axis])
            {
                return false;
            }
            continue;
        }
        float Near = (Mins[Axis] - Origins[Axis]) / Directions[Axis];
        float Far = (Maxs[Axis] - Origins[Axis]) / Directions[Axis];
        if (Near > Far)
        {
            std::swap(Near, Far);
        }
        Enter = std::max(Enter, Near);
        Leave = std::min(Leave, Far);
        if (Enter > Leave)
        {
            return false;
        }
    }
    OutDistance = Enter;
    return true;
}
} // namespace

bool TracePointer(const UWorld& World, const FViewProjection& Projection, const FVector2D& ScreenPosition,
                  FPointerHit& OutHit)
{
    if (!Projection.IsInView(ScreenPosition))
    {
        return false;
    }
    FVector Origin;
    FVector Direction;
    Projection.ScreenToWorld(ScreenPosition, Origin, Direction);
    FPointerHit Best;
    bool bHit = false;
    // Nothing here calls out of the engine, so the lists cannot change during the walk.
    for (AActor* Actor : World.GetActors())
    {
        if (Actor->IsPendingKill() || Actor->IsHidden())
        {
            continue;
        }
        for (UActorComponent* Component : Actor->GetComponents())
        {
            auto* Primitive = Cast<UPrimitiveComponent>(Component);
            float Distance = 0.f;
            if (IsValid(Primitive) && Primitive->BlocksPointerTraces() &&
                EnterBox(Primitive->GetBounds(), Origin, Direction, Distance) &&
                (!bHit || Distance <= Best.Distance))
            {
                Best = {Actor, Primitive, Distance};
                bHit = true;
            }
        }
    }
    if (bHit)
    {
        OutHit = Best;
    }
    return bHit;
}
