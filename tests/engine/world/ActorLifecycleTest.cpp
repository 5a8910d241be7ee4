/*
 * Logs the calls an actor and its component receive and compares the log with the expected order,
 * from construction through play to destruction. The recorder writes each call with its label, the
 * component borrows its owner's label, and the fixture's Spawn puts the two together. The tests
 * clear the log between phases, so each comparison covers one step only. Freed actors are counted
 * apart, because memory is released at garbage collection and not on Destroy.
 */
#include "WorldTestSupport.h"

#include "core/Log.h"
#include "world/ActorComponent.h"

#include <functional>

namespace
{
// The destructor counts every recorder, including those of earlier tests, so a test has to reset
// this before it measures.
int32 FreedActors = 0;

class ALifecycleRecorder : public AActor
{
    DECLARE_CLASS(ALifecycleRecorder, AActor)
public:
    ~ALifecycleRecorder() override { ++FreedActors; }
    std::string Label = "Actor";
    std::function<void()> OnBeginPlay;

    void OnConstruction(const FTransform& Transform) override
    {
        Record(Format("{}.Construction{}", Label, Transform.Translation));
    }
    void PostInitializeComponents() override { Record(Label + ".PostInitialize"); }
    void BeginPlay() override
    {
        // The record comes before the base call, which starts the components; that is why the
        // actor's line precedes its component's. The hook runs last, after the components have
        // begun play.
        Record(Label + ".BeginPlay");
        AActor::BeginPlay();
        if (OnBeginPlay)
        {
            OnBeginPlay();
        }
    }
    void EndPlay(EEndPlayReason::Type Reason) override
    {
        // The reason is logged as its number: the tests expect 0 after Destroy and 3 after the
        // world's cleanup.
        Record(Format("{}.EndPlay{}", Label, static_cast<int32>(Reason)));
        AActor::EndPlay(Reason);
    }
};

class ULifecycleComponent : public UActorComponent
{
    DECLARE_CLASS(ULifecycleComponent, UActorComponent)
public:
    void BeginPlay() override { Record(GetOwner<ALifecycleRecorder>()->Label + ".Component.BeginPlay"); }
    void EndPlay(EEndPlayReason::Type) override
    {
        Record(GetOwner<ALifecycleRecorder>()->Label + ".Component.EndPlay");
    }
};

class FLifecycleTest : public FWorldTest
{
protected:
    ALifecycleRecorder* Spawn(const std::string& Label, bool bDeferred = false,
                              const FTransform& Transform = FTransform())
    {
        FActorSpawnParameters Parameters;
        // Even a normal spawn is deferred here, because the label and the component must exist
        // before construction is recorded and play may begin. bDeferred only decides whether
        // FinishSpawning is left to the test.
        Parameters.bDeferConstruction = true;
        auto* Actor =
            World->SpawnActor<ALifecycleRecorder>(ALifecycleRecorder::StaticClass(), Transform, Parameters);
        Actor->Label = Label;
        NewObject<ULifecycleComponent>(Actor);
        if (!bDeferred)
        {
            Actor->FinishSpawning(Transform);
        }
        return Actor;
    }
};
} // namespace

IMPLEMENT_CLASS(ALifecycleRecorder, "/Script/Tests.LifecycleRecorder")
void ALifecycleRecorder::DescribeClass(TClassBuilder<ALifecycleRecorder>&) {}
IMPLEMENT_CLASS(ULifecycleComponent, "/Script/Tests.LifecycleComponent")
void ULifecycleComponent::DescribeClass(TClassBuilder<ULifecycleComponent>&) {}

TEST_F(FLifecycleTest, DeferredSpawnsAndBeginPlayOrder)
{
    Spawn("A");
    ALifecycleRecorder* Deferred = Spawn("B", true);
    // The hook can be set after the spawn because the world has not begun play yet.
    Spawn("C")->OnBeginPlay = [&] { Spawn("D"); };
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"A.Construction(0, 0, 0)", "A.PostInitialize",
                                                   "C.Construction(0, 0, 0)", "C.PostInitialize"}));
    CallLog().clear();

    // A deferred actor waits for FinishSpawning; one spawned during BeginPlay begins play as it spawns.
    World->BeginPlay();
    EXPECT_EQ(CallLog(),
              (std::vector<std::string>{"A.BeginPlay", "A.Component.BeginPlay", "C.BeginPlay",
                                        "C.Component.BeginPlay", "D.Construction(0, 0, 0)",
                                        "D.PostInitialize", "D.BeginPlay", "D.Component.BeginPlay"}));
    EXPECT_FALSE(Deferred->HasActorBegunPlay());
    CallLog().clear();

    Deferred->FinishSpawning(FTransform(FVector(1.f, 2.f, 3.f)));
    // The second call must do nothing: the log shows one construction, with the first call's
    // transform.
    Deferred->FinishSpawning(FTransform());
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"B.Construction(1, 2, 3)", "B.PostInitialize",
                                                   "B.BeginPlay", "B.Component.BeginPlay"}));
    std::vector<std::string> Order;
    World->ForEachActor<ALifecycleRecorder>([&](ALifecycleRecorder* Actor)
                                            { Order.push_back(Actor->Label); });
    // B keeps its place from when it was spawned, although it was finished last.
    EXPECT_EQ(Order, (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(FLifecycleTest, DestroyEndsPlayOnceAndFreesAtTheCollection)
{
    World->BeginPlay();
    ALifecycleRecorder* Actor = Spawn("A");
    Spawn("B");
    TWeakObjectPtr<ALifecycleRecorder> Weak = Actor;
    TWeakObjectPtr<UActorComponent> WeakComponent = Actor->GetComponents().front();
    FTimerHandle Timer;
    // Which method the timer calls does not matter; it is there to show that destroying its actor
    // clears it.
    World->GetTimerManager().SetTimer(Timer, Actor, &ALifecycleRecorder::PostInitializeComponents, 1.f);
    CallLog().clear();
    FreedActors = 0;

    EXPECT_TRUE(Actor->Destroy());
    // Destroying again still returns true but adds no second EndPlay to the log.
    EXPECT_TRUE(Actor->Destroy());
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"A.EndPlay0", "A.Component.EndPlay"}));
    // Weak pointers to the actor and its component turn invalid at once, although the actor has
    // not been freed yet.
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(WeakComponent.IsValid());
    EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Timer));
    int32 Visited = 0;
    World->ForEachActor([&](AActor*) { ++Visited; });
    EXPECT_EQ(Visited, 1);
    EXPECT_EQ(FreedActors, 0);

    CollectGarbage();
    EXPECT_EQ(FreedActors, 1);
    ASSERT_EQ(World->GetActors().size(), 1u);
    EXPECT_EQ(static_cast<ALifecycleRecorder*>(World->GetActors()[0])->Label, "B");
}

TEST_F(FLifecycleTest, CleanupEndsEveryActorAndRefusesLaterSpawns)
{
    Spawn("A");
    // B is never finished and so never begins play, which is why the cleanup logs no EndPlay for
    // it.
    Spawn("B", true);
    World->BeginPlay();
    CallLog().clear();

    World->CleanupWorld();
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"A.EndPlay3", "A.Component.EndPlay"}));
    World->ForEachActor([](AActor* Actor) { ADD_FAILURE() << Actor->GetName() << " survived the cleanup"; });
    FLogCapture Log;
    EXPECT_EQ(World->SpawnActor<AActor>(), nullptr);
    EXPECT_TRUE(Log.Contains("the world has been cleaned up"));
}

TEST_F(FWorldTest, RefusesClassesThatAreNoActorsOfTheKindAsked)
{
    FLogCapture Log;
    EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
    EXPECT_EQ(World->SpawnActor(UWorld::StaticClass()), nullptr);
    // AActor is an actor class but not a recorder, so spawning it would give a pointer of the
    // wrong type. Each of the three refusals leaves one log record.
    EXPECT_EQ(World->SpawnActor<ALifecycleRecorder>(AActor::StaticClass()), nullptr);
    EXPECT_TRUE(World->GetActors().empty());
    EXPECT_EQ(Log.GetRecords().size(), 3u) << Log.Joined();
}
