/*
 * Combines the separate effect fields into one offset and one tint.
 */
#include "blueprints/FigureLook.h"

FVector FFigureLook::Offset(float HalfHeight) const
{
    const FVector Moved = SwapOffset * SwapAlpha + NudgeOffset * NudgeAlpha;
    // Lowers the picture by the height the squash removes: half height 50 and Z squash 0.8 give
    // 10, keeping the bottom at -50.
    return {Moved.X, 0.f, Moved.Z - (1.f - SquashScale.Z) * HalfHeight * UniformScale()};
}

FLinearColor FFigureLook::Tint() const
{
    // Blends from white: a warning green of 0.45 at half strength gives 0.725.
    const auto Mix = [this](float White, float Warning)
    { return White + (Warning - White) * NudgeTintAlpha; };
    return {Mix(1.f, NudgeTint.R), Mix(1.f, NudgeTint.G), Mix(1.f, NudgeTint.B), 1.f};
}
