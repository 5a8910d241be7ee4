#pragma once

#include "core/Class.h"

#include <vector>

// One key of a curve: the value it takes at a time. Curve assets and the curves inside other assets (force
// feedback) share it.
struct FRichCurveKey
{
    DECLARE_STRUCT(FRichCurveKey)

    float Time = 0.f;
    float Value = 0.f;
};

// The value at Time of keys in time order: straight lines between them, the first key's value before it
// and the last key's after it, a step where two keys share a time; 0 without keys.
float EvalCurveKeys(const std::vector<FRichCurveKey>& Keys, float Time);
// Puts keys in time order, keeping their order among keys of one time; true when they were out of order.
bool SortCurveKeys(std::vector<FRichCurveKey>& Keys);

// A value over time, through its keys: straight lines between them, the first key's value before it and
// the last key's after it. Two keys at one time make a step.
struct FRichCurve
{
    DECLARE_STRUCT(FRichCurve)

    // The value at Time; 0 for a curve without keys.
    float Eval(float Time) const;
    // Puts the keys in time order, keeping the file's order among keys of one time: a designer may list
    // them in any order, and evaluation walks them in order.
    void SortKeys();

    std::vector<FRichCurveKey> Keys;
};
