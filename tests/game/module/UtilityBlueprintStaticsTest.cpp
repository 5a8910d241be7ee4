/*
 * Checks two static helpers: the grouping of an integer's digits as text, and the stopping of an
 * actor's timelines. The timeline tests spawn an actor whose finished functions append to one list
 * shared by the whole file, so that list tells which timelines fired and in what order. The
 * fixture empties it before a test starts, and the table test empties it again before a case.
 */
#include "game/module/UtilityBlueprintStatics.h"

#include "world/TimelineComponent.h"
#include "world/World.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

TEST(UtilityBlueprintStatics, ConvertIntToTextGroupsDigitsInThrees)
{
    // 999 and 1000 sit on either side of the first separator, 100 and 100000 would show a stray
    // leading one, and -123 shows that the sign does not count as a digit. INT_MIN has no positive
    // int32 counterpart, so a conversion that simply negated its input would overflow there.
    const std::pair<int32, const char*> Cases[] = {
        {0, "0"},
        {7, "7"},
        {100, "100"},
        {999, "999"},
        {1000, "1 000"},
        {100000, "100 000"},
        {123456, "123 456"},
        {1234567, "1 234 567"},
        {-123, "-123"},
        {-1234, "-1 234"},
        {INT_MAX, "2 147 483 647"},
        {INT_MIN, "-2 147 483 648"},
    };
    for (const auto& [Value, Expected] : Cases)
    {
        EXPECT_EQ(UUtilityBlueprintStatics::ConvertIntToText(Value).ToString(), Expected) << Value;
    }
}

namespace
{
std::vector<std::string> Finished;

// An actor with three timelines, C, A and B in component order, whose finished functions record their
// names; C's destroys the actor.
class ATimelinesActor : public AActor
{
    DECLARE_CLASS(ATimelinesActor, AActor)
public:
    ATimelinesActor()
    {
        // C must be made before A: its function destroys the actor, and the test of that needs A
        // to come later in the walk and stay unfired.
        C = Make("C", "FinishC");
        A = Make("A", "FinishA");
        B = Make("B", "FinishB");
    }
    UTimelineComponent* C;
    UTimelineComponent* A;
    UTimelineComponent* B;

private:
    UTimelineComponent* Make(const char* Name, const char* Function)
    {
        auto* Timeline = CreateDefaultSubobject<UTimelineComponent>(Name);
        FOnTimelineEvent Event;
        // The function is bound by name, so the string has to match one registered in
        // DescribeClass.
        Event.BindUFunction(this, Function);
        Timeline->SetTimelineFinishedFunc(Event);
        return Timeline;
    }
    void FinishA() { Finished.push_back("A"); }
    void FinishB() { Finished.push_back("B"); }
    void FinishC()
    {
        Finished.push_back("C");
        Destroy();
    }
};
IMPLEMENT_CLASS(ATimelinesActor, "/Script/Tests.TimelinesActor")
void ATimelinesActor::DescribeClass(TClassBuilder<ATimelinesActor>& Class)
{
    Class.Function<&ATimelinesActor::FinishA>("FinishA");
    Class.Function<&ATimelinesActor::FinishB>("FinishB");
    Class.Function<&ATimelinesActor::FinishC>("FinishC");
}

class StopAllTimelinesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Finished.clear();
        World = NewObject<UWorld>();
        Actor = World->SpawnActor<ATimelinesActor>();
        World->BeginPlay();
    }
    void TearDown() override
    {
        World->CleanupWorld();
        World->MarkPendingKill();
        CollectGarbage();
    }
    UWorld* World = nullptr;
    ATimelinesActor* Actor = nullptr;
};
} // namespace

TEST_F(StopAllTimelinesTest, StopsThePlayingOnesNotIgnoredAndFiresTheirEventsWhenAsked)
{
    struct FCase
    {
        bool bPlayA;
        bool bPlayB;
        bool bExecute;
        bool bIgnoreB;
        std::vector<std::string> Expected;
    };
    const FCase Cases[] = {
        {true, true, true, false, {"A", "B"}},
        {true, true, false, false, {}},
        {true, true, true, true, {"A"}},
        {false, true, true, false, {"B"}},
    };
    for (const FCase& Case : Cases)
    {
        Finished.clear();
        // A position other than zero makes a stop that rewinds visible. Where bPlayA is false B is
        // played instead, so A stands idle and must not fire even though bExecute is true.
        Actor->A->SetPlaybackPosition(2.f);
        (Case.bPlayA ? Actor->A : Actor->B)->Play();
        if (Case.bPlayB)
        {
            Actor->B->Play();
        }
        const std::vector<UTimelineComponent*> Ignore =
            Case.bIgnoreB ? std::vector<UTimelineComponent*>{Actor->B} : std::vector<UTimelineComponent*>{};
        UUtilityBlueprintStatics::StopAllTimelines(Actor, Case.bExecute, Ignore);
        EXPECT_EQ(Finished, Case.Expected);
        EXPECT_FALSE(Actor->A->IsPlaying());
        EXPECT_EQ(Actor->A->GetPlaybackPosition(), 2.f) << "a stop keeps the position";
        // Holds because B is played in every row; a row that ignored B without playing it would
        // fail here.
        EXPECT_EQ(Actor->B->IsPlaying(), Case.bIgnoreB) << "an ignored timeline keeps playing";
        // An ignored B is still playing and would otherwise run on into the next case.
        Actor->B->Stop();
    }
}

TEST_F(StopAllTimelinesTest, AFinishedFunctionThatDestroysTheActorEndsTheWalk)
{
    Actor->C->Play();
    Actor->A->Play();
    UUtilityBlueprintStatics::StopAllTimelines(Actor, true, {});
    EXPECT_THAT(Finished, ElementsAre("C"));
    EXPECT_TRUE(Actor->IsPendingKill());
    UUtilityBlueprintStatics::StopAllTimelines(Actor, true, {});
    UUtilityBlueprintStatics::StopAllTimelines(nullptr, true, {});
    EXPECT_THAT(Finished, ElementsAre("C")) << "a dying actor is left alone";
}

TEST_F(StopAllTimelinesTest, AnActorWithoutTimelinesIsLeftAsItIs)
{
    // Timelines play next to it, in another actor of its world: they are not the plain actor's to stop.
    Actor->A->Play();
    Actor->B->Play();
    auto* Plain = World->SpawnActor<AActor>();
    // Events are asked for, so a neighbour's timeline stopped by mistake would show in Finished as
    // well as in IsPlaying.
    UUtilityBlueprintStatics::StopAllTimelines(Plain, true, {});
    EXPECT_FALSE(Plain->IsPendingKill());
    EXPECT_TRUE(Actor->A->IsPlaying());
    EXPECT_TRUE(Actor->B->IsPlaying());
    EXPECT_TRUE(Finished.empty());
}
