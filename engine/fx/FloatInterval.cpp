#include "fx/FloatInterval.h"

#include "core/RandomStream.h"

IMPLEMENT_STRUCT(FFloatInterval, "FloatInterval")
void FFloatInterval::DescribeStruct(TStructBuilder<FFloatInterval>& Struct)
{
    Struct.Property<&FFloatInterval::Min>("Min");
    Struct.Property<&FFloatInterval::Max>("Max");
}

float FFloatInterval::Random(FRandomStream& Stream) const
{
    // Always one draw, so that a range written as a single value keeps the sequence of the others.
    return Stream.FRandRange(Min, Max);
}
