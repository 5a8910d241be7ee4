#pragma once

#include "assets/RichCurve.h"
#include "core/Class.h"

#include <vector>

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
