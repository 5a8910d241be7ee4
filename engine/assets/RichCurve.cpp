/*
 * Evaluates and sorts keyed curves, and registers their structs as properties. The two free
 * functions do the work on a plain key list and FRichCurve forwards to them; evaluation relies on
 * the keys having been sorted.
 */
#include "assets/RichCurve.h"

#include <algorithm>

IMPLEMENT_STRUCT(FRichCurveKey, "RichCurveKey")
void FRichCurveKey::DescribeStruct(TStructBuilder<FRichCurveKey>& Struct)
{
    Struct.Property<&FRichCurveKey::Time>("Time");
    Struct.Property<&FRichCurveKey::Value>("Value");
}

IMPLEMENT_STRUCT(FRichCurve, "RichCurve")
void FRichCurve::DescribeStruct(TStructBuilder<FRichCurve>& Struct)
{
    Struct.Property<&FRichCurve::Keys>("Keys");
}

float EvalCurveKeys(const std::vector<FRichCurveKey>& Keys, float Time)
{
    if (Keys.empty())
    {
        return 0.f;
    }
    // Past this test Time is greater than the first key's, so the search below cannot return
    // begin() and Next - 1 exists.
    if (Time <= Keys.front().Time)
    {
        return Keys.front().Value;
    }
    // The first key after Time; at a step the later key of the pair is reached only once Time passes it.
    const auto Next = std::upper_bound(Keys.begin(), Keys.end(), Time,
                                       [](float At, const FRichCurveKey& Key) { return At < Key.Time; });
    if (Next == Keys.end())
    {
        return Keys.back().Value;
    }
    const FRichCurveKey& Before = *(Next - 1);
    // Before.Time <= Time < Next->Time, so the divisor is not zero. Keys (0, 0) and (2, 10) at 0.5
    // give Alpha 0.25 and the value 2.5.
    const float Alpha = (Time - Before.Time) / (Next->Time - Before.Time);
    return Before.Value + (Next->Value - Before.Value) * Alpha;
}

bool SortCurveKeys(std::vector<FRichCurveKey>& Keys)
{
    auto ByTime = [](const FRichCurveKey& Left, const FRichCurveKey& Right)
    { return Left.Time < Right.Time; };
    if (std::is_sorted(Keys.begin(), Keys.end(), ByTime))
    {
        return false;
    }
    // A plain sort could swap two keys of one time and turn a step around.
    std::stable_sort(Keys.begin(), Keys.end(), ByTime);
    return true;
}

float FRichCurve::Eval(float Time) const
{
    return EvalCurveKeys(Keys, Time);
}

void FRichCurve::SortKeys()
{
    SortCurveKeys(Keys);
}
