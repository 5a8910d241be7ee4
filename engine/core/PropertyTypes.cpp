/*
 * Reads JSON numbers and strings with the checks the property traits share. The kind of value is
 * tested first, then the range where there is one, and storing comes last, so a refused number or
 * string is not written. Where a reader accepts a null Value, it makes the same checks and stores
 * nothing.
 */
#include "core/Class.h"

#include <cmath>

namespace PropertyDetail
{
bool Expect(bool bCondition, const FJson& Json, const char* Expected, FPropertyReadContext& Context)
{
    if (!bCondition)
    {
        Context.Error(Format("expected {}, found {}", Expected, DescribeJsonKind(Json)));
    }
    return bCondition;
}

bool ReadFloat(float* Value, const FJson& Json, FPropertyReadContext& Context)
{
    if (!Expect(Json.is_number(), Json, "a number", Context))
    {
        return false;
    }
    // Tested after narrowing: 1e39 is a finite double but too large for a float.
    const double Read = Json.get<double>();
    if (!std::isfinite(static_cast<float>(Read)))
    {
        Context.Error(Format("{} does not fit a 32-bit float", Json.dump()));
        return false;
    }
    if (Value != nullptr)
    {
        *Value = static_cast<float>(Read);
    }
    return true;
}

bool ReadInteger(int64* Value, int64 Min, int64 Max, const FJson& Json, FPropertyReadContext& Context)
{
    if (!Expect(Json.is_number_integer(), Json, "an integer", Context))
    {
        return false;
    }
    // For a uint64 property Max arrives as -1, and the cast turns it back into
    // 18446744073709551615, so the whole range is accepted.
    if (Json.is_number_unsigned() ? Json.get<uint64>() > static_cast<uint64>(Max)
                                  : (Json.get<int64>() < Min || Json.get<int64>() > Max))
    {
        Context.Error(Format("{} is outside {} .. {}", Json.dump(), Min, Max));
        return false;
    }
    *Value = Json.get<int64>();
    return true;
}

bool ReadFloats(float* Values, size_t Count, const FJson& Json, FPropertyReadContext& Context)
{
    if (!Json.is_array() || Json.size() != Count)
    {
        Context.Error(Format("expected an array of {} numbers, found {}", Count, Json.dump()));
        return false;
    }
    bool bAllRead = true;
    // Goes on after a bad element so that each one is reported; earlier elements may already be
    // written.
    for (size_t Index = 0; Index < Count; ++Index)
    {
        bAllRead &= ReadFloat(&Values[Index], Json[Index], Context);
    }
    return bAllRead;
}

bool ReadString(std::string* Value, const FJson& Json, FPropertyReadContext& Context)
{
    if (!Expect(Json.is_string(), Json, "a string", Context))
    {
        return false;
    }
    if (Value != nullptr)
    {
        *Value = Json.get<std::string>();
    }
    return true;
}
} // namespace PropertyDetail
