/*
 * Plays a force feedback effect in a real world and checks which rumbles reach the headless
 * backend. The frame helper ticks the world, then lets FRumbleOutput pass the current strength on,
 * and the backend records what it is sent.
 */
#include "runtime/RumbleOutput.h"

#include "backend/HeadlessBackend.h"
#include "world/ForceFeedbackEffect.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>

TEST(RumbleOutputTest, TheBackendRumblesWhileAnEffectPlaysAndStopsOnceAfter)
{
    auto* World = NewObject<UWorld>();
    World->InitializeSubsystems();
    World->SetupGameMode(nullptr);
    World->BeginPlay();
    auto* Effect = NewObject<UForceFeedbackEffect>();
    FForceFeedbackChannelDetails Channel;
    Channel.bAffectsSmall = false;
    // Strength falls from 1 to 0.5 over 0.0625 seconds, which is four frames of 1/64. Each frame
    // therefore takes off 0.125.
    Channel.Curve.Keys = {{0.f, 1.f}, {0.0625f, 0.5f}};
    Effect->ChannelDetails = {Channel};

    FHeadlessBackend Backend(1.f / 64.f);
    FRumbleOutput Rumble;
    auto Frames = [&](int32 Count)
    {
        for (int32 Frame = 0; Frame < Count; ++Frame)
        {
            // The tick comes first, so the first strength sent is already one frame into the
            // curve: 0.875, not 1.
            World->Tick(1.f / 64.f);
            Rumble.Update(World, Backend);
        }
    };
    Frames(2);
    EXPECT_TRUE(Backend.GetRumbles().empty()) << "nothing is sent while nothing plays";

    World->GetFirstPlayerController()->ClientPlayForceFeedback_Internal(Effect);
    // The fourth frame reaches the end of the curve and sends the zero. The last two frames must
    // add nothing, which shows that the stop is sent once.
    Frames(6);
    std::vector<float> Large;
    for (const FHeadlessBackend::FRumble& Sent : Backend.GetRumbles())
    {
        Large.push_back(Sent.LowFrequency);
        EXPECT_EQ(Sent.HighFrequency, 0.f);
    }
    EXPECT_EQ(Large, (std::vector<float>{0.875f, 0.75f, 0.625f, 0.f}));
    EXPECT_EQ(Backend.GetRumbles()[0].DurationSeconds, FRumbleOutput::LeaseSeconds);
    EXPECT_EQ(Backend.GetRumbles().back().DurationSeconds, 0.f) << "the stop";

    World->CleanupWorld();
    World->MarkPendingKill();
    Effect->MarkPendingKill();
    CollectGarbage();
}
