#pragma once

#include "game/rules/Booster.h"
#include "game/rules/FiguresUnderPointer.h"

// The hammer: destroys the figures under the pointer that stand still, neither falling nor resting after
// a landing.
class FDestroySingleBooster final : public FBooster
{
public:
    using FBooster::FBooster;

    void Use(const FVector2D& Pointer) override;
    bool CanUse(const FVector2D& Pointer) override;

private:
    // The figures on the board whose screen rectangle strictly contains Pointer and that stand still;
    // valid until the next call.
    const std::vector<AFigure*>& FindTargets(const FVector2D& Pointer);

    // Kept between calls, so that asking every press allocates nothing.
    FFiguresUnderPointer UnderPointer;
    std::vector<AFigure*> Targets;
};
