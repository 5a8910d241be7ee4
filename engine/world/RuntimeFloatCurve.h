#pragma once

#include "core/Class.h"

#include <vector>

// One point of a curve: its value at a time.
struct FRichCurveKey
{
    DECLARE_STRUCT(FRichCurveKey)

    float Time = 0.f;
    float Value = 0.f;
};

// A value over time, through keys in time order, straight between them: force-feedback intensities are
// drawn this way. Written {"Keys": [{"Time": 0, "Value": 1}, ...]}.
struct FRuntimeFloatCurve
{
    DECLARE_STRUCT(FRuntimeFloatCurve)

    std::vector<FRichCurveKey> Keys;

    // The first key's value before it, the last one's after it, 0 without keys.
    float Eval(float Time) const;
    // The time of the last key; 0 without keys.
    float GetLastKeyTime() const { return Keys.empty() ? 0.f : Keys.back().Time; }
};
