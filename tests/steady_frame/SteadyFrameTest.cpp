#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "runtime/Engine.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

// Once the first frames have sized the frame's lists, a frame of the default level that nobody plays builds
// everything in memory that earlier frames left, so that play never waits for the allocator.
TEST(SteadyFrame, OfTheDefaultLevelAllocatesNothing)
{
    if (!AllocationCounter::IsCounting())
    {
        GTEST_SKIP() << "under the sanitizer, operator new is the sanitizer's and is not counted";
    }
    FLogCapture Log;
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f), {Project / "content", Project / "config"});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    constexpr int Frames = 100;
    for (int Frame = 0; Frame < Frames; ++Frame)
    {
        Engine.Tick();
    }
    const std::uint64_t Before = AllocationCounter::Count();
    for (int Frame = 0; Frame < Frames; ++Frame)
    {
        Engine.Tick();
    }
    EXPECT_EQ(AllocationCounter::Count() - Before, 0u) << "allocations in " << Frames << " steady frames";
    EXPECT_GE(Engine.GetLastFrame().Quads.size(), 2u) << "the frames showed the level";
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}
