#pragma once

#include "core/MathTypes.h"

class AActor;
class FGrid;
class FViewProjection;
class UObject;

// A rectangle on screen in viewport pixels; Min is the upper-left corner and Max the lower-right one.
struct FScreenRect
{
    FVector2D Min;
    FVector2D Max;
};

// Where things of the board are on the player's screen, through player controller 0 of their world. The
// first three give back Default unchanged when they cannot answer (no live actor or controller, or no
// view to project with).
FScreenRect GetActorScreenRect(const AActor* Actor, const FScreenRect& Default);
FVector2D GetActorScreenPosition(const AActor* Actor, const FVector2D& Default);
FVector2D ProjectToScreen(const UObject* WorldContext, const FVector& Location, const FVector2D& Default);
// The rectangle of the board's playable cells (each a cell step wide and high around its location), or
// Default when it cannot answer or the grid has no free cell.
FScreenRect GetBoardScreenRect(const UObject* WorldContext, const FGrid& Grid, const FScreenRect& Default);
// The pointer's position; false when there is none to report.
bool GetCursorViewportPosition(const UObject* WorldContext, FVector2D& Position);
// Moves the actor in the board's plane and keeps its depth (the Y its scene layer gave it).
void SetActorLocationKeepDepth(AActor* Actor, const FVector& Location);

// The same rectangle through a projection the caller made once for many actors (player controller 0's
// GetViewProjection): a rule that tests every figure each frame projects the view once, not twice a figure.
FScreenRect GetActorScreenRect(const AActor& Actor, const FViewProjection& Projection);
