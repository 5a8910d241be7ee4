#pragma once

#include "core/Class.h"

class FRandomStream;

// A range of values, Min to Max, from which a particle takes one at random.
struct FFloatInterval
{
    DECLARE_STRUCT(FFloatInterval)

    float Min = 0.f;
    float Max = 0.f;

    float Random(FRandomStream& Stream) const;
};
