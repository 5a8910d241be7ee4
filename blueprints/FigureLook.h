#pragma once

#include "core/MathTypes.h"

// What the figure's effects make of its picture, each effect in a field of its own, so that effects that
// overlap (a landing squash while a destroy shrinks) combine instead of overwriting each other. Offsets
// are in the board's plane (X across, Z up); the default look is the figure at rest.
struct FFigureLook
{
    // The pulse of a selected figure.
    float SelectScale = 1.f;
    // The slide of a swap: how far toward the other figure's place, a fraction of SwapOffset.
    FVector SwapOffset;
    float SwapAlpha = 0.f;
    // The lift of the figure the player moved, which passes in front of the other.
    float SwapScale = 1.f;
    // The nudge of a refused swap toward the aimed cell, a fraction of NudgeOffset, and its warning tint.
    FVector NudgeOffset;
    float NudgeAlpha = 0.f;
    float NudgeTintAlpha = 0.f;
    FLinearColor NudgeTint = FLinearColor::White();
    // The neighbour of a refused swap flinches.
    float FlinchScale = 1.f;
    // Shrink and fade of a destroy.
    float DestroyScale = 1.f;
    float DestroyOpacity = 1.f;
    // The squash of a landing, per axis.
    FVector SquashScale = FVector::OneVector();
    // The fade-in of a figure new from above the board.
    float SpawnOpacity = 1.f;

    // Where the picture sits relative to the figure. A squash keeps the picture's bottom edge where it
    // is, so a landed figure sits on its cell instead of shrinking toward its middle; HalfHeight is half
    // the unscaled picture's height.
    FVector Offset(float HalfHeight) const;
    FVector Scale() const { return SquashScale * UniformScale(); }
    // The effects that scale the picture evenly.
    float UniformScale() const { return SelectScale * SwapScale * FlinchScale * DestroyScale; }
    float Opacity() const { return DestroyOpacity * SpawnOpacity; }
    FLinearColor Tint() const;
};
