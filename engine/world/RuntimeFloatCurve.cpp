/*
 * Describes a curve's keys to the struct system and evaluates them through EvalCurveKeys.
 */
#include "world/RuntimeFloatCurve.h"

IMPLEMENT_STRUCT(FRuntimeFloatCurve, "RuntimeFloatCurve")
void FRuntimeFloatCurve::DescribeStruct(TStructBuilder<FRuntimeFloatCurve>& Struct)
{
    Struct.Property<&FRuntimeFloatCurve::Keys>("Keys");
}

float FRuntimeFloatCurve::Eval(float Time) const
{
    return EvalCurveKeys(Keys, Time);
}
