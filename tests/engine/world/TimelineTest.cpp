/*
 * Moves timelines of one second forward in world frames of a quarter second and checks their
 * position, their callbacks and their place in the tick lists. The test actor binds its timeline's
 * end to its own Finished function by name; that function logs the position and then runs an
 * optional callback of the test. The fixture spawns such an actor and begins play, so a test only
 * has to start the timeline and run frames.
 */
#include "WorldTestSupport.h"

#include "assets/CurveFloat.h"
#include "assets/CurveVector.h"
#include "world/TimelineComponent.h"

#include <functional>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
// An actor with one timeline of 1 s whose finished function is its Finished, called by name.
class ATimelineActor : public AActor
{
    DECLARE_CLASS(ATimelineActor, AActor)
public:
    ATimelineActor()
    {
        Timeline = CreateDefaultSubobject<UTimelineComponent>("Timeline");
        Timeline->SetTimelineLength(1.f);
        FOnTimelineEvent Finished;
        // The name is looked up among the functions that DescribeClass registers, so the two
        // spellings have to agree apart from case.
        Finished.BindUFunction(this, "Finished");
        Timeline->SetTimelineFinishedFunc(Finished);
    }
    UTimelineComponent* Timeline = nullptr;
    // Stays set after it has run, so it is called at each finish.
    std::function<void()> OnFinished;

private:
    void Finished()
    {
        Record(Format("finished at {}", Timeline->GetPlaybackPosition()));
        if (OnFinished)
        {
            OnFinished();
        }
    }
    // Has no effect until a test binds it as the timeline's update function.
    void Updated() { Record("updated"); }
};
IMPLEMENT_CLASS(ATimelineActor, "/Script/Tests.TimelineActor")
void ATimelineActor::DescribeClass(TClassBuilder<ATimelineActor>& Class)
{
    Class.Function<&ATimelineActor::Finished>("Finished");
    Class.Function<&ATimelineActor::Updated>("Updated");
}

class TimelineTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        // The base class has to come first, since World is used right after it.
        FWorldTest::SetUp();
        Actor = World->SpawnActor<ATimelineActor>();
        World->BeginPlay();
    }
    // A quarter is exact in binary floating point, so the tests can compare positions for
    // equality. Four frames make up the timeline's full length.
    void Run(int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(0.25f);
        }
    }
    ATimelineActor* Actor = nullptr;
};
} // namespace

TEST_F(TimelineTest, PlaysToItsEndThenCallsItsFinishedFunctionByName)
{
    UTimelineComponent* Timeline = Actor->Timeline;
    EXPECT_EQ(Timeline->PrimaryComponentTick.TickGroup, TG_PostUpdateWork);
    Timeline->Play();
    Run(3);
    EXPECT_EQ(Timeline->GetPlaybackPosition(), 0.75f);
    EXPECT_TRUE(Timeline->IsPlaying());
    // The fourth frame reaches the end and stops the timeline. The fifth checks that the finish is
    // not reported twice.
    Run(2);
    EXPECT_FALSE(Timeline->IsPlaying());
    EXPECT_THAT(CallLog(), ElementsAre("finished at 1"));

    // Starts from 1, where the forward run ended, so four frames lead back to 0 and the fifth
    // again adds nothing.
    Timeline->Reverse();
    Run(5);
    EXPECT_THAT(CallLog(), ElementsAre("finished at 1", "finished at 0"));
}

TEST_F(TimelineTest, StopHaltsSilentlyAndPauseHoldsIt)
{
    UTimelineComponent* Timeline = Actor->Timeline;
    Timeline->PlayFromStart();
    Run(1);
    World->SetPaused(true);
    // Eight frames are 2 s, enough to finish the timeline if the pause did not hold it.
    Run(8);
    EXPECT_EQ(Timeline->GetPlaybackPosition(), 0.25f) << "timelines stand still while paused";
    World->SetPaused(false);
    Timeline->Stop();
    Run(8);
    EXPECT_EQ(Timeline->GetPlaybackPosition(), 0.25f);
    EXPECT_TRUE(CallLog().empty());
    // A position past the end is clamped to the length of 1.
    Timeline->SetPlaybackPosition(7.f);
    EXPECT_EQ(Timeline->GetPlaybackPosition(), 1.f);
}

TEST_F(TimelineTest, ALoopingTimelineWrapsWithoutFinishing)
{
    UTimelineComponent* Timeline = Actor->Timeline;
    Timeline->SetLooping(true);
    Timeline->PlayFromStart();
    // Five frames are 1.25 s, which wraps to 0.25 on a length of 1.
    Run(5);
    EXPECT_TRUE(Timeline->IsPlaying());
    EXPECT_EQ(Timeline->GetPlaybackPosition(), 0.25f);
    EXPECT_TRUE(CallLog().empty());
}

// Only a playing timeline is walked by the frame: a world full of stopped ones walks none.
TEST_F(TimelineTest, TicksOnlyWhilePlaying)
{
    const FTickFunctionLists& Lists = World->GetTickFunctionLists();
    UTimelineComponent* Timeline = Actor->Timeline;
    EXPECT_EQ(Lists.Num(TG_PostUpdateWork), 0u);
    // Each way of starting must enter the timeline in the list once. No frame runs in between, so
    // Reverse is listed even at position 0.
    for (void (UTimelineComponent::*Start)() :
         {&UTimelineComponent::Play, &UTimelineComponent::PlayFromStart, &UTimelineComponent::Reverse})
    {
        (Timeline->*Start)();
        EXPECT_EQ(Lists.Num(TG_PostUpdateWork), 1u);
        Timeline->Stop();
        EXPECT_EQ(Lists.Num(TG_PostUpdateWork), 0u);
    }
    Timeline->PlayFromStart();
    Run(4);
    EXPECT_THAT(CallLog(), ElementsAre("finished at 1"));
    EXPECT_EQ(Lists.Num(TG_PostUpdateWork), 0u) << "a finished timeline";
}

TEST_F(TimelineTest, PlayedAgainFromItsFinishedFunctionItMovesFromTheNextFrame)
{
    UTimelineComponent* Timeline = Actor->Timeline;
    Actor->OnFinished = [Timeline] { Timeline->PlayFromStart(); };
    Timeline->Play();
    // The fourth frame finishes and restarts the timeline. Its position must still be 0
    // afterwards, so the finishing step may not overwrite or stop what the callback started.
    Run(4);
    EXPECT_THAT(CallLog(), ElementsAre("finished at 1"));
    EXPECT_EQ(Timeline->GetPlaybackPosition(), 0.f);
    Run(1);
    EXPECT_EQ(Timeline->GetPlaybackPosition(), 0.25f);
    EXPECT_TRUE(Timeline->IsPlaying());
}

TEST_F(TimelineTest, PlayedBeforeItsOwnerPlaysItMovesOnceItDoes)
{
    FActorSpawnParameters Parameters;
    Parameters.bDeferConstruction = true;
    auto* Later = World->SpawnActor<ATimelineActor>(ATimelineActor::StaticClass(), FTransform(), Parameters);
    // Playing is remembered while the owner is unfinished, but the frame that passes meanwhile is
    // not made up later: the position is 0.25 after two frames.
    Later->Timeline->Play();
    Run(1);
    EXPECT_EQ(Later->Timeline->GetPlaybackPosition(), 0.f);
    Later->FinishSpawning(FTransform());
    Run(1);
    EXPECT_EQ(Later->Timeline->GetPlaybackPosition(), 0.25f);
}

TEST(TimelineEvent, IsBoundOnlyToALiveObjectWithThatFunction)
{
    FOnTimelineEvent Event;
    EXPECT_FALSE(Event.ExecuteIfBound());
    auto* Actor = NewObject<ATimelineActor>();
    Event.BindUFunction(Actor, "Missing");
    EXPECT_FALSE(Event.IsBound());
    Event.BindUFunction(Actor, "finished");
    EXPECT_TRUE(Event.IsBound()) << "function names ignore case";
    // From here on the event must refuse to run, even before the object is collected.
    Actor->MarkPendingKill();
    EXPECT_FALSE(Event.ExecuteIfBound());
    CollectGarbage();
}

namespace
{
// Two keys one second apart; halfway between them the value is the mean, so Ramp(0, 8) gives 4 at
// 0.5.
UCurveFloat* Ramp(float From, float To)
{
    auto* Curve = NewObject<UCurveFloat>();
    Curve->FloatCurve.Keys = {{0.f, From}, {1.f, To}};
    return Curve;
}
} // namespace

TEST_F(TimelineTest, TracksHandTheirCurvesValuesOnEachStepThenTheUpdateAndTheEndToTheFinishedFunction)
{
    UTimelineComponent* Timeline = Actor->Timeline;
    auto* Squash = NewObject<UCurveVector>();
    Squash->X.Keys = {{0.f, 1.f}, {1.f, 3.f}};
    Timeline->AddInterpFloat(
        Ramp(0.f, 8.f),
        FOnTimelineFloat::CreateWeakLambda(Actor, [](float Value) { Record(Format("float {}", Value)); }));
    Timeline->AddInterpVector(Squash,
                              FOnTimelineVector::CreateWeakLambda(Actor, [](FVector Value)
                                                                  { Record(Format("vector {}", Value.X)); }));
    // A track without a curve must be passed over, so its label never shows in the log.
    Timeline->AddInterpFloat(nullptr, FOnTimelineFloat::CreateLambda([](float) { Record("no curve"); }));
    FOnTimelineEvent Update;
    Update.BindUFunction(Actor, "Updated");
    Timeline->SetTimelinePostUpdateFunc(Update);
    // At double rate a frame of 0.25 s moves the timeline by 0.5, so two frames reach the end.
    // Each step logs the tracks, then the update, and the finish comes after the last update.
    Timeline->SetPlayRate(2.f);
    Timeline->PlayFromStart();
    Run(2);
    EXPECT_THAT(CallLog(), ElementsAre("float 4", "vector 2", "updated", "float 8", "vector 3", "updated",
                                       "finished at 1"));
    CallLog().clear();
    Run(2);
    EXPECT_TRUE(CallLog().empty()) << "a stopped timeline hands nothing on";
}

TEST_F(TimelineTest, ATrackOfAnObjectThatIsGoneIsSkipped)
{
    auto* Listener = NewObject<ATimelineActor>();
    Actor->Timeline->AddInterpFloat(
        Ramp(0.f, 1.f), FOnTimelineFloat::CreateWeakLambda(Listener, [](float) { Record("called"); }));
    // The listener is only marked here and not yet collected, and its track must already be
    // silent.
    Listener->MarkPendingKill();
    Actor->Timeline->SetPlayRate(-3.f);
    EXPECT_EQ(Actor->Timeline->GetPlayRate(), 0.f);
    // The negative rate was clamped to 0, at which the timeline would not move. Without this line
    // the empty log would prove nothing about the track.
    Actor->Timeline->SetPlayRate(1.f);
    Actor->Timeline->PlayFromStart();
    Run(1);
    EXPECT_TRUE(CallLog().empty());
    CollectGarbage();
}
