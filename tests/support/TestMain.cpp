#include "core/Object.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int Result = RUN_ALL_TESTS();
    DestroyAllObjects();
    return Result;
}
