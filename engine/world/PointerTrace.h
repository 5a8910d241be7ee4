#pragma once

#include "core/MathTypes.h"

class AActor;
class FViewProjection;
class UPrimitiveComponent;
class UWorld;

struct FPointerHit
{
    AActor* Actor = nullptr;
    UPrimitiveComponent* Component = nullptr;
    // From the camera's plane along the view direction, to where the trace enters the primitive's bounds.
    float Distance = 0.f;
};

// The trace under the pointer: the ray through ScreenPosition along the view, tested against the bounds of
// every primitive that can take it (the primitive blocks pointer traces, its actor is neither destroyed
// nor hidden). The primitive the ray enters first wins; of primitives it enters at the same distance, the
// one met last in spawn and creation order, as it is drawn over the others. Nothing is hit outside the
// view (in the bars of a constrained view) or behind the camera's plane. False, leaving OutHit as it is,
// when nothing is hit.
//
// A linear walk over the world's actors and their components: a few hundred primitives cost microseconds,
// since each primitive's bounds are cached until it moves.
bool TracePointer(const UWorld& World, const FViewProjection& Projection, const FVector2D& ScreenPosition,
                  FPointerHit& OutHit);
