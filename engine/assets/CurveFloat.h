#pragma once

#include "assets/RichCurve.h"

// A curve asset of one value over time, which timelines play as a float track.
class UCurveFloat : public UObject
{
    DECLARE_CLASS(UCurveFloat, UObject)
public:
    float GetFloatValue(float InTime) const { return FloatCurve.Eval(InTime); }
    void PostLoad() override { FloatCurve.SortKeys(); }

    FRichCurve FloatCurve;
};
