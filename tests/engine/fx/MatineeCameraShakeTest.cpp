#include "fx/MatineeCameraShake.h"
#include "world/MinimalViewInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr float Step = 1.f / 64.f;
} // namespace

// Two seconds of a quarter-hertz wave of 10 units to the right and 2 degrees of roll, blended in and out
// over half a second each: the wave peaks at one second, in the middle of the full-strength part.
class MatineeCameraShakeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Shake = NewObject<UMatineeCameraShake>();
        Shake->OscillationDuration = 2.f;
        Shake->OscillationBlendInTime = 0.5f;
        Shake->OscillationBlendOutTime = 0.5f;
        Shake->LocOscillation.Y = {10.f, 0.25f};
        Shake->RotOscillation.Roll = {2.f, 0.25f};
    }
    void TearDown() override
    {
        Shake->MarkPendingKill();
        CollectGarbage();
    }

    UMatineeCameraShake* Shake = nullptr;
};

TEST_F(MatineeCameraShakeTest, TheOffsetBlendsInPeaksBlendsOutAndEnds)
{
    // The wave's value at a quarter and at three quarters of a second, at half weight in either blend.
    const float Eighth = std::sin(std::numbers::pi_v<float> / 8.f);
    const struct
    {
        const char* Name;
        int32 Frame;
        float Right;
    } Expected[] = {
        {"blending in", 16, 10.f * Eighth * 0.5f},
        {"peak", 64, 10.f},
        {"blending out", 112, 10.f * Eighth * 0.5f},
        {"over", 128, 0.f},
    };
    for (float Scale : {1.f, 0.5f})
    {
        Shake->StartShake(Scale);
        int32 Done = 0;
        for (const auto& Point : Expected)
        {
            FMinimalViewInfo View;
            View.Rotation = FRotator(0.f, -90.f, 0.f);
            for (; Done < Point.Frame; ++Done)
            {
                View.Location = FVector();
                View.Rotation = FRotator(0.f, -90.f, 0.f);
                Shake->UpdateAndApplyShake(Step, View);
            }
            // The camera's right is the world's +X when it looks along -Y.
            EXPECT_NEAR(View.Location.X, Point.Right * Scale, 1e-4f) << Point.Name << " at scale " << Scale;
            EXPECT_NEAR(View.Location.Y, 0.f, 1e-4f) << Point.Name;
            EXPECT_NEAR(View.Rotation.Roll, Point.Right / 5.f * Scale, 1e-4f) << Point.Name;
        }
        EXPECT_TRUE(Shake->IsFinished());
    }
}

TEST_F(MatineeCameraShakeTest, WithoutADurationItShakesNothing)
{
    Shake->OscillationDuration = 0.f;
    Shake->StartShake(1.f);
    EXPECT_TRUE(Shake->IsFinished());
    FMinimalViewInfo View;
    Shake->UpdateAndApplyShake(Step, View);
    EXPECT_EQ(View.Location, FVector());
}
