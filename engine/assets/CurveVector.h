#pragma once

#include "assets/RichCurve.h"
#include "core/MathTypes.h"

// A curve asset of a vector over time, one curve per axis, which timelines play as a vector track. An axis
// without keys reads as 0.
class UCurveVector : public UObject
{
    DECLARE_CLASS(UCurveVector, UObject)
public:
    FVector GetVectorValue(float InTime) const;
    void PostLoad() override;

    FRichCurve X;
    FRichCurve Y;
    FRichCurve Z;
};
