#pragma once

#include "core/CoreTypes.h"

// A random sequence of its own, fixed by its seed: what draws from it leaves FMath::Rand's sequence alone,
// and the same seed gives the same draws on every platform.
class FRandomStream
{
public:
    FRandomStream() = default;
    explicit FRandomStream(uint32 InSeed) { Initialize(InSeed); }

    void Initialize(uint32 InSeed) { Seed = InSeed; }
    // Uniform in [0, 1).
    float GetFraction();
    // Uniform in [Min, Max).
    float FRandRange(float Min, float Max) { return Min + (Max - Min) * GetFraction(); }

private:
    uint32 Seed = 0;
};
