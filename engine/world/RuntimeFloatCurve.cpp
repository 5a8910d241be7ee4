#include "world/RuntimeFloatCurve.h"

#include <algorithm>

IMPLEMENT_STRUCT(FRuntimeFloatCurve, "RuntimeFloatCurve")
void FRuntimeFloatCurve::DescribeStruct(TStructBuilder<FRuntimeFloatCurve>& Struct)
{
    Struct.Property<&FRuntimeFloatCurve::Keys>("Keys");
}

float FRuntimeFloatCurve::Eval(float Time) const
{
    if (Keys.empty())
    {
        return 0.f;
    }
    const auto Next =
        std::ranges::find_if(Keys, [Time](const FRichCurveKey& Key) { return Key.Time > Time; });
    if (Next == Keys.begin())
    {
        return Keys.front().Value;
    }
    if (Next == Keys.end())
    {
        return Keys.back().Value;
    }
    const FRichCurveKey& Before = *(Next - 1);
    const float Alpha = (Time - Before.Time) / (Next->Time - Before.Time);
    return Before.Value + (Next->Value - Before.Value) * Alpha;
}
