/*
 * Converts positions on the board into viewport pixels through the first player's view. The
 * functions that take a world context find the player with LivePlayer, and a missing player or
 * failed projection ends in the caller's default or in false. Rectangles are built from two
 * opposite world corners, with X running to the right and Z upwards, and both corners are put at
 * depth 0. Nothing is kept between calls, so a result holds only for the view it was made with.
 */
#include "game/board/ScreenSpace.h"

#include "game/board/Grid.h"

#include "world/Actor.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/SceneComponent.h"
#include "world/ViewProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Null for an invalid context, one outside a world, or a player controller that is missing or no
// longer valid.
APlayerController* LivePlayer(const UObject* WorldContext)
{
    if (!IsValid(WorldContext) || WorldContext->GetWorld() == nullptr)
    {
        return nullptr;
    }
    APlayerController* Player = UGameplayStatics::GetPlayerController(WorldContext, 0);
    return IsValid(Player) ? Player : nullptr;
}
} // namespace

FScreenRect GetActorScreenRect(const AActor* Actor, const FScreenRect& Default)
{
    const APlayerController* Player = LivePlayer(Actor);
    const std::optional<FViewProjection> Projection =
        Player != nullptr ? Player->GetViewProjection() : std::nullopt;
    // A projection exists only if LivePlayer accepted the actor, so the actor can be dereferenced
    // here.
    return Projection ? GetActorScreenRect(*Actor, *Projection) : Default;
}

FScreenRect GetActorScreenRect(const AActor& Actor, const FViewProjection& Projection)
{
    FVector Origin;
    FVector Extent;
    // An origin at X 100, Z 50 with an extent of 20 by 10 gives the corners (80, 60) and (120, 40)
    // in X and Z: upper left first, because Z grows upwards while screen Y grows downwards.
    Actor.GetActorBounds(false, Origin, Extent);
    // Both corners are taken on the depth-0 plane: actors on different layers share a rectangle.
    return {Projection.WorldToScreen({Origin.X - Extent.X, 0.f, Origin.Z + Extent.Z}),
            Projection.WorldToScreen({Origin.X + Extent.X, 0.f, Origin.Z - Extent.Z})};
}

FVector2D GetActorScreenPosition(const AActor* Actor, const FVector2D& Default)
{
    if (!IsValid(Actor))
    {
        return Default;
    }
    const USceneComponent* Root = Actor->GetRootComponent();
    // An actor without a root component is taken to be at the world origin. Unlike the rectangles,
    // the position keeps the actor's own depth.
    return ProjectToScreen(Actor, Root != nullptr ? Root->GetComponentLocation() : FVector(), Default);
}

FVector2D ProjectToScreen(const UObject* WorldContext, const FVector& Location, const FVector2D& Default)
{
    const APlayerController* Player = LivePlayer(WorldContext);
    FVector2D Screen;
    return Player != nullptr && Player->ProjectWorldLocationToScreen(Location, Screen) ? Screen : Default;
}

FScreenRect GetBoardScreenRect(const UObject* WorldContext, const FGrid& Grid, const FScreenRect& Default)
{
    const APlayerController* Player = LivePlayer(WorldContext);
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Starting from reversed infinities lets the first free cell set all four bounds. Without a
    // free cell Left stays above Right, which the test after the loop uses to detect an empty
    // board.
    float Left = Infinity;
    float Right = -Infinity;
    float Bottom = Infinity;
    float Top = -Infinity;
    for (const auto& [Cell, Value] : Grid.GetCells())
    {
        if (Value.State == ECellState::Free)
        {
            Left = std::min(Left, Value.Location.X);
            Right = std::max(Right, Value.Location.X);
            Bottom = std::min(Bottom, Value.Location.Z);
            Top = std::max(Top, Value.Location.Z);
        }
    }
    if (Player == nullptr || Left > Right)
    {
        return Default;
    }
    // The bounds so far run through cell centres, so half a cell is added on each side: centres
    // from X 0 to 200 with a step of 100 give -50 to 250. The absolute value keeps the margin
    // outward whatever the sign of the step.
    const float HalfX = std::abs(Grid.GetCellStep().X) / 2.f;
    const float HalfZ = std::abs(Grid.GetCellStep().Z) / 2.f;
    // On the depth-0 plane, as the actors' rectangles are.
    FScreenRect Rect;
    // If either corner fails, the default is returned whole, so a half-filled rectangle never
    // reaches the caller.
    if (!Player->ProjectWorldLocationToScreen({Left - HalfX, 0.f, Top + HalfZ}, Rect.Min) ||
        !Player->ProjectWorldLocationToScreen({Right + HalfX, 0.f, Bottom - HalfZ}, Rect.Max))
    {
        return Default;
    }
    return Rect;
}

// Position is written only on success; on false the caller's value is unchanged.
bool GetCursorViewportPosition(const UObject* WorldContext, FVector2D& Position)
{
    const APlayerController* Player = LivePlayer(WorldContext);
    float X = 0.f;
    float Y = 0.f;
    if (Player == nullptr || !Player->GetMousePosition(X, Y))
    {
        return false;
    }
    Position = {X, Y};
    return true;
}

void SetActorLocationKeepDepth(AActor* Actor, const FVector& Location)
{
    if (!IsValid(Actor))
    {
        return;
    }
    const USceneComponent* Root = Actor->GetRootComponent();
    // The Y of Location is ignored in favour of the root's current one, or 0 without a root.
    Actor->SetActorLocation({Location.X, Root != nullptr ? Root->GetComponentLocation().Y : 0.f, Location.Z});
}
