#pragma once

#include "core/Class.h"

#include <vector>

// An array of integers as one value, for content that needs arrays of arrays.
struct FIntArray
{
    DECLARE_STRUCT(FIntArray)

    std::vector<int32> Ints;
};
