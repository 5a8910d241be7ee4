/*
 * Gives the world tests a common call log, a vector comparison and a fixture that owns a world.
 * The fixture empties the log around each test; tests without it have to do so themselves.
 */
#pragma once

#include "core/MathTypes.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The calls a test's objects make, in order.
inline std::vector<std::string>& CallLog()
{
    // Static in an inline function, so all source files share one list.
    static std::vector<std::string> Calls;
    return Calls;
}

inline void Record(std::string Call)
{
    CallLog().push_back(std::move(Call));
}

inline void ExpectNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-3f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << Actual;
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << Actual;
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << Actual;
}

// A fresh world per test, ended and freed afterwards.
class FWorldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CallLog().clear();
        World = NewObject<UWorld>();
    }
    void TearDown() override
    {
        World->CleanupWorld();
        // Marked before the collection, so that this collection frees it.
        World->MarkPendingKill();
        CollectGarbage();
        CallLog().clear();
    }

    UWorld* World = nullptr;
};
