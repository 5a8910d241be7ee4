/*
 * Plays force feedback effects on the player controller and reads the two motor values after a
 * given number of frames. Each effect holds channels, a curve plus the motors it drives, and the
 * controller combines the running effects on each world tick. The fixture builds a heavy effect
 * for both motors and a light one for the small motor; with 64 frames a second their curves peak
 * at frame 16 and end at frame 32.
 */
#include "WorldTestSupport.h"

#include "world/ForceFeedbackEffect.h"
#include "world/PlayerController.h"

namespace
{
constexpr float Step = 1.f / 64.f;

// A channel rising from 0 to Peak over a quarter second and falling back to 0 by half a second.
FForceFeedbackChannelDetails Channel(float Peak, bool bLarge, bool bSmall)
{
    FForceFeedbackChannelDetails Details;
    Details.bAffectsLarge = bLarge;
    Details.bAffectsSmall = bSmall;
    Details.Curve.Keys = {{0.f, 0.f}, {0.25f, Peak}, {0.5f, 0.f}};
    return Details;
}
} // namespace

class ForceFeedbackTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        World->InitializeSubsystems();
        World->SetupGameMode(nullptr);
        World->BeginPlay();
        Player = World->GetFirstPlayerController();
        // Heavy peaks at 1 on the large motor and 0.5 on the small one; Light peaks at 0.8 on the
        // small motor only. The different peaks show which effect a value came from.
        Heavy->ChannelDetails = {Channel(1.f, true, false), Channel(0.5f, false, true)};
        Light->ChannelDetails = {Channel(0.8f, false, true)};
    }
    void TearDown() override
    {
        // The effects are created without an outer object, so the fixture gives them up itself.
        Heavy->MarkPendingKill();
        Light->MarkPendingKill();
        FWorldTest::TearDown();
    }
    void Tick(int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            // Time passes in single frames, as in a game, and not in one long step.
            World->Tick(Step);
        }
    }
    const FForceFeedbackValues& Values() const { return Player->GetForceFeedbackValues(); }

    APlayerController* Player = nullptr;
    // Created with the fixture object, before SetUp fills in the channels.
    UForceFeedbackEffect* Heavy = NewObject<UForceFeedbackEffect>();
    UForceFeedbackEffect* Light = NewObject<UForceFeedbackEffect>();
};

TEST_F(ForceFeedbackTest, TheMotorsFollowTheCurvesAndStopAtTheEnd)
{
    EXPECT_EQ(Heavy->GetDuration(), 0.5f);
    Player->ClientPlayForceFeedback_Internal(Heavy);
    // Frames after the start, and the values of each motor then.
    const struct
    {
        int32 Frame;
        float Large;
        float Small;
    } Expected[] = {
        {8, 0.5f, 0.25f}, {16, 1.f, 0.5f}, {24, 0.5f, 0.25f}, {31, 1.f / 16.f, 1.f / 32.f}, {32, 0.f, 0.f}};
    // Values lie on a straight line between keys. Frame 31 is 1/64 s before the end of a fall that
    // takes 16/64 s, so 1/16 of the peak is left, and half of that on the small motor.
    int32 Done = 0;
    for (const auto& Point : Expected)
    {
        // The points count from the start, so only the difference is ticked: 8, 8, 8, 7 and 1
        // frames.
        Tick(Point.Frame - Done);
        Done = Point.Frame;
        EXPECT_FLOAT_EQ(Values().LargeMotor, Point.Large) << "frame " << Point.Frame;
        EXPECT_FLOAT_EQ(Values().SmallMotor, Point.Small) << "frame " << Point.Frame;
    }
    Player->ClientPlayForceFeedback_Internal(nullptr);
    Tick(1);
    EXPECT_TRUE(Values().IsZero()) << "no effect plays nothing";
}

TEST_F(ForceFeedbackTest, TwoEffectsAtOnceGiveEachMotorTheStrongerValue)
{
    Player->ClientPlayForceFeedback_Internal(Heavy);
    Player->ClientPlayForceFeedback_Internal(Light);
    // Both effects peak at frame 16. The small motor gets the larger of 0.5 and 0.8, not their
    // sum.
    Tick(16);
    EXPECT_FLOAT_EQ(Values().LargeMotor, 1.f);
    EXPECT_FLOAT_EQ(Values().SmallMotor, 0.8f);
}

TEST_F(ForceFeedbackTest, WhilePausedOnlyEffectsThatPlayWhilePausedRun)
{
    FForceFeedbackParameters WhilePaused;
    WhilePaused.bPlayWhilePaused = true;
    Player->ClientPlayForceFeedback_Internal(Heavy);
    Player->ClientPlayForceFeedback_Internal(Light, WhilePaused);
    Tick(8);
    World->SetPaused(true);
    // Light moves on from frame 8 to its peak at 16. Heavy stays at frame 8 and adds nothing
    // meanwhile, though its curve stands at 0.5 there.
    Tick(8);
    EXPECT_FLOAT_EQ(Values().LargeMotor, 0.f) << "the heavy effect waits";
    EXPECT_FLOAT_EQ(Values().SmallMotor, 0.8f) << "the light one goes on";
    World->SetPaused(false);
    Tick(8);
    EXPECT_FLOAT_EQ(Values().LargeMotor, 1.f) << "the heavy effect goes on where it stopped";
}

TEST_F(ForceFeedbackTest, ALoopingEffectStartsOverAndAGoneOneStops)
{
    FForceFeedbackParameters Looping;
    Looping.bLooping = true;
    Player->ClientPlayForceFeedback_Internal(Heavy, Looping);
    // 32 frames are one full run; 16 more reach the peak of the second.
    Tick(32 + 16);
    EXPECT_FLOAT_EQ(Values().LargeMotor, 1.f);
    Heavy->MarkPendingKill();
    Tick(1);
    EXPECT_TRUE(Values().IsZero());
}
