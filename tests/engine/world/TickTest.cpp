/*
 * Runs whole world frames and checks which actors, components, timers, tickable objects and
 * cameras are called in them, and in what order. The recorder classes write a label to the shared
 * call log when they are called, and a test compares the whole log with what it expects. A
 * callback hung on a recorder's OnTick changes the world in the middle of a frame, which shows
 * whether the change counts in that frame or in the next. The log keeps growing across frames, so
 * it has to be cleared before a frame that is to be seen alone.
 */
#include "WorldTestSupport.h"

#include "world/ActorComponent.h"
#include "world/CameraActor.h"
#include "world/CameraComponent.h"
#include "world/GameModeBase.h"
#include "world/PlayerController.h"
#include "world/TickableGameObject.h"

#include <functional>
#include <memory>
#include <utility>

namespace
{
// Logs its label on each tick, then runs OnTick if one is set. The label comes first, so an actor
// that changes or destroys something in its callback is already in the log by then.
class ATickRecorder : public AActor
{
    DECLARE_CLASS(ATickRecorder, AActor)
public:
    std::string Label = "Actor";
    std::function<void()> OnTick;
    // When false, EndPlay skips the base class, which leaves the components playing after their
    // actor has stopped.
    bool bEndsItsComponentsPlay = true;
    void EndPlay(EEndPlayReason::Type Reason) override
    {
        if (bEndsItsComponentsPlay)
        {
            AActor::EndPlay(Reason);
        }
    }
    void Tick(float) override
    {
        Record(Label);
        if (OnTick)
        {
            // The member is emptied before the callback runs, so a change happens in one frame
            // only. Without this the second frame of the walk tests would add or spawn the same
            // thing again.
            std::exchange(OnTick, nullptr)();
        }
    }
};

class UTickRecorderComponent : public UActorComponent
{
    DECLARE_CLASS(UTickRecorderComponent, UActorComponent)
public:
    // Set in the constructor so that it already holds when AddComponent registers the component.
    UTickRecorderComponent() { PrimaryComponentTick.bCanEverTick = true; }
    std::string Label = "Component";
    std::function<void()> OnTick;
    void TickComponent(float) override
    {
        Record(Label);
        if (OnTick)
        {
            // The callback runs from the temporary that exchange returns, so it does not depend on
            // this member while it switches off or destroys its own component or actor.
            std::exchange(OnTick, nullptr)();
        }
    }
};

class URecordingCameraComponent : public UCameraComponent
{
    DECLARE_CLASS(URecordingCameraComponent, UCameraComponent)
public:
    // Logs that the frame asked for a view, then lets the base class fill OutView, so the caller
    // still gets a real view.
    void GetCameraView(float DeltaTime, FMinimalViewInfo& OutView) const override
    {
        Record("Camera");
        UCameraComponent::GetCameraView(DeltaTime, OutView);
    }
};

class FRecordingTickable : public FTickableGameObject
{
public:
    // Constructing the object is all it takes to be ticked; the tests make no separate call to
    // register it. With a null InWorld it ticks in the test's world, while one that names another
    // world is left out there.
    explicit FRecordingTickable(std::string InLabel, bool bInWhenPaused = false, UWorld* InWorld = nullptr)
        : Label(std::move(InLabel)), bWhenPaused(bInWhenPaused), World(InWorld)
    {
    }
    void Tick(float) override
    {
        Record(Label);
        if (OnTick)
        {
            // Unlike in the other recorders the callback stays set and runs on every tick, so one
            // that should act once needs its own guard. It may also destroy this object, so
            // nothing after the call may touch a member.
            OnTick();
        }
    }
    bool IsTickableWhenPaused() const override { return bWhenPaused; }
    UWorld* GetTickableGameObjectWorld() const override { return World; }

    std::string Label;
    bool bWhenPaused;
    UWorld* World;
    std::function<void()> OnTick;
};

class FTickTest : public FWorldTest
{
public:
    // Spawns in two steps: construction is deferred, the label and tick settings are written, and
    // only then is the spawn finished. In a world that already plays, the finished actor joins the
    // ticking, so its group has to be right before that.
    ATickRecorder* SpawnRecorder(const std::string& Label, ETickingGroup Group = TG_PrePhysics,
                                 bool bEvenWhenPaused = false)
    {
        FActorSpawnParameters Parameters;
        Parameters.bDeferConstruction = true;
        auto* Actor =
            World->SpawnActor<ATickRecorder>(ATickRecorder::StaticClass(), FTransform(), Parameters);
        Actor->Label = Label;
        Actor->PrimaryActorTick.TickGroup = Group;
        Actor->PrimaryActorTick.bTickEvenWhenPaused = bEvenWhenPaused;
        Actor->FinishSpawning(FTransform());
        return Actor;
    }
    // Follows the same order as SpawnRecorder: the settings are written before RegisterComponent,
    // after which the component can tick if its owner is playing. Public, like SpawnRecorder,
    // because the change callbacks in the table call it from outside the fixture.
    UTickRecorderComponent* AddComponent(AActor* Owner, const std::string& Label,
                                         ETickingGroup Group = TG_PrePhysics, bool bEvenWhenPaused = false)
    {
        auto* Component = NewObject<UTickRecorderComponent>(Owner);
        Component->Label = Label;
        Component->PrimaryComponentTick.TickGroup = Group;
        Component->PrimaryComponentTick.bTickEvenWhenPaused = bEvenWhenPaused;
        Component->RegisterComponent();
        return Component;
    }
};
} // namespace

IMPLEMENT_CLASS(ATickRecorder, "/Script/Tests.TickRecorder")
void ATickRecorder::DescribeClass(TClassBuilder<ATickRecorder>&) {}
IMPLEMENT_CLASS(UTickRecorderComponent, "/Script/Tests.TickRecorderComponent")
void UTickRecorderComponent::DescribeClass(TClassBuilder<UTickRecorderComponent>&) {}
IMPLEMENT_CLASS(URecordingCameraComponent, "/Script/Tests.RecordingCameraComponent")
void URecordingCameraComponent::DescribeClass(TClassBuilder<URecordingCameraComponent>&) {}

// The group outranks the order of creation: First.Late is added before First.Early but ticks near
// the end, and Post is spawned before During but ticks after it. Timers, tickables and the camera
// come between TG_PostPhysics and TG_PostUpdateWork, so work in the last group runs after the view
// was taken.
TEST_F(FTickTest, RunsTheFrameInItsOrder)
{
    ATickRecorder* First = SpawnRecorder("First");
    AddComponent(First, "First.Late", TG_PostUpdateWork);
    AddComponent(First, "First.Early");
    SpawnRecorder("Post", TG_PostPhysics);
    SpawnRecorder("During", TG_DuringPhysics);
    SpawnRecorder("Last", TG_PostUpdateWork);
    // A plain actor with the recording camera as its root is enough for a view target, and the log
    // then shows when the view is computed.
    auto* Camera = World->SpawnActor<AActor>();
    Camera->SetRootComponent(NewObject<URecordingCameraComponent>(Camera));
    // The game mode and the start of play must come before the view target is set, because the
    // first player controller is dereferenced there without a check.
    World->SetupGameMode(nullptr);
    World->BeginPlay();
    World->GetFirstPlayerController()->SetViewTargetWithBlend(Camera);
    FTimerHandle Timer;
    // 0.25 s lies within the single tick of 0.5 s, so the timer fires in the frame that is
    // checked.
    World->GetTimerManager().SetTimer(Timer, FTimerDelegate::CreateLambda([] { Record("Timer"); }), 0.25f);
    FRecordingTickable Tickable("Tickable");

    // Drops whatever the setup logged, so the comparison covers exactly one frame.
    CallLog().clear();
    World->Tick(0.5f);
    const std::vector<std::string> Expected = {"First",    "First.Early", "During",     "Post", "Timer",
                                               "Tickable", "Camera",      "First.Late", "Last"};
    EXPECT_EQ(CallLog(), Expected);
}

// The pause flag counts for each tick function by itself: Component stays silent although its
// owner AwakeActor ticks.
TEST_F(FTickTest, WhilePausedOnlyWhatSaysSoTicks)
{
    SpawnRecorder("Actor");
    ATickRecorder* Awake = SpawnRecorder("AwakeActor", TG_PrePhysics, true);
    AddComponent(Awake, "Component");
    AddComponent(Awake, "AwakeComponent", TG_PrePhysics, true);
    FRecordingTickable Tickable("Tickable");
    FRecordingTickable AwakeTickable("AwakeTickable", true);
    World->BeginPlay();
    FTimerHandle Timer;
    World->GetTimerManager().SetTimer(Timer, FTimerDelegate::CreateLambda([] { Record("Timer"); }), 1.f);

    World->SetPaused(true);
    CallLog().clear();
    // The paused frame lasts 2 s, twice the timer's delay. Real time moves to 2 while game time
    // stays at 0, and the timer still has its full 1 s left.
    World->Tick(2.f);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"AwakeActor", "AwakeComponent", "AwakeTickable"}));
    EXPECT_EQ(World->GetTimeSeconds(), 0.0);
    EXPECT_EQ(World->GetRealTimeSeconds(), 2.0);
    EXPECT_EQ(World->GetTimerManager().GetTimerRemaining(Timer), 1.f);

    World->SetPaused(false);
    CallLog().clear();
    // One second of play is just enough for the timer, which shows that none of the paused time
    // was counted against it.
    World->Tick(1.f);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Actor", "AwakeActor", "Component", "AwakeComponent",
                                                   "Timer", "Tickable", "AwakeTickable"}));
    EXPECT_EQ(World->GetTimeSeconds(), 1.0);
}

TEST_F(FTickTest, TicksOnlyActorsThatPlayAndWantTo)
{
    ATickRecorder* Early = SpawnRecorder("Early");
    // The world has not begun play, so the actor is spawned but does not tick yet.
    World->Tick(1.f);
    EXPECT_TRUE(CallLog().empty());

    // Early is switched off before play begins and must stay off through it, so that the last log
    // can hold Sleeper alone.
    Early->SetActorTickEnabled(false);
    FActorSpawnParameters Parameters;
    Parameters.bDeferConstruction = true;
    // Spawned by hand because bStartWithTickEnabled has to be cleared before the spawn is
    // finished, and SpawnRecorder finishes it itself.
    auto* Sleeper = World->SpawnActor<ATickRecorder>(ATickRecorder::StaticClass(), FTransform(), Parameters);
    Sleeper->Label = "Sleeper";
    Sleeper->PrimaryActorTick.bStartWithTickEnabled = false;
    Sleeper->FinishSpawning(FTransform());
    World->BeginPlay();
    World->Tick(1.f);
    EXPECT_TRUE(CallLog().empty());

    // Starting with the tick off is no final state: the actor can be switched on later and ticks
    // in the next frame.
    Sleeper->SetActorTickEnabled(true);
    World->Tick(1.f);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"Sleeper"});
}

// The world never begins play here, and the tickables tick all the same. Frame one logs First
// alone, since Second is destroyed before its turn and Third is made too late. Frame two logs
// First and Third, and Third then removes itself, so frame three is back to First.
TEST_F(FTickTest, TickablesMadeOrDestroyedDuringTheWalk)
{
    auto First = std::make_unique<FRecordingTickable>("First");
    auto Second = std::make_unique<FRecordingTickable>("Second");
    std::unique_ptr<FRecordingTickable> Third;
    // Bound to a world of its own, so its label must not appear in any of the logs below.
    FRecordingTickable ElsewhereOnly("Elsewhere", false, NewObject<UWorld>());
    First->OnTick = [&]
    {
        // First's callback runs in all three frames, and this check limits the change to the first
        // of them. Without it Third would be made anew after it had destroyed itself.
        if (Second)
        {
            Second.reset();
            Third = std::make_unique<FRecordingTickable>("Third");
            // Destroying itself is safe too.
            Third->OnTick = [&] { Third.reset(); };
        }
    };

    World->Tick(0.f);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"First"});
    CallLog().clear();
    World->Tick(0.f);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"First", "Third"}));
    EXPECT_EQ(Third, nullptr);
    CallLog().clear();
    World->Tick(0.f);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"First"});
}

// In the second frame Late ticks before Newcomer although it was created after it: a component is
// walked with its owner, and Spawner comes before Newcomer.
TEST_F(FTickTest, ActorsAndComponentsMadeDuringTheWalkTickNextFrame)
{
    ATickRecorder* Spawner = SpawnRecorder("Spawner");
    World->BeginPlay();
    AddComponent(Spawner, "Maker")->OnTick = [&]
    {
        SpawnRecorder("Newcomer");
        AddComponent(Spawner, "Late");
    };
    World->Tick(0.f);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Spawner", "Maker"}));
    CallLog().clear();
    World->Tick(0.f);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Spawner", "Maker", "Late", "Newcomer"}));
}

namespace
{
// Three actors in spawn order, each with its components in creation order. Doer.Act (or the Doer actor)
// changes the others in its first tick; the rest either all tick or all wait to be switched on.
struct FWalkScene
{
    // Spawned first, so the walk has already passed it and its component when Doer acts.
    ATickRecorder* Early = nullptr;
    UTickRecorderComponent* EarlyComp = nullptr;
    ATickRecorder* Doer = nullptr;
    UTickRecorderComponent* DoerFirst = nullptr;
    UTickRecorderComponent* DoerAct = nullptr;
    // The sibling right after the acting component, and so the nearest thing that a change can
    // still reach in the same walk.
    UTickRecorderComponent* DoerNext = nullptr;
    // Spawned last, so it is still ahead of the walk when Doer acts.
    ATickRecorder* Late = nullptr;
    UTickRecorderComponent* LateComp = nullptr;
};

// One row of the table below: the state of the scene before the change, the change itself, and the
// complete log of the frame it happens in and of the one after.
struct FWalkChangeCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* Name;
    // False leaves just Doer and Doer.Act ticking, which suits changes that switch on or add
    // something. True suits those that switch off or destroy.
    bool bOthersTick;
    // The Doer actor acts in its own tick rather than Doer.Act in its.
    bool bActorActs;
    // Gets the fixture as well as the scene, because adding and spawning go through the fixture's
    // helpers.
    std::function<void(FTickTest&, FWalkScene&)> Change;
    std::vector<std::string> FirstFrame;
    std::vector<std::string> SecondFrame;
};
} // namespace

class FTickWalkChangeTest : public FTickTest, public testing::WithParamInterface<FWalkChangeCase>
{
protected:
    // Builds the scene in walk order and starts play. Doer and Doer.Act are left out of the
    // switching, since one of them has to tick for the change to happen at all.
    FWalkScene MakeScene(bool bOthersTick)
    {
        FWalkScene Scene;
        Scene.Early = SpawnRecorder("Early");
        Scene.EarlyComp = AddComponent(Scene.Early, "Early.Comp");
        Scene.Doer = SpawnRecorder("Doer");
        Scene.DoerFirst = AddComponent(Scene.Doer, "Doer.First");
        Scene.DoerAct = AddComponent(Scene.Doer, "Doer.Act");
        Scene.DoerNext = AddComponent(Scene.Doer, "Doer.Next");
        Scene.Late = SpawnRecorder("Late");
        Scene.LateComp = AddComponent(Scene.Late, "Late.Comp");
        World->BeginPlay();
        Scene.Early->SetActorTickEnabled(bOthersTick);
        Scene.Late->SetActorTickEnabled(bOthersTick);
        for (UTickRecorderComponent* Other :
             {Scene.EarlyComp, Scene.DoerFirst, Scene.DoerNext, Scene.LateComp})
        {
            Other->SetComponentTickEnabled(bOthersTick);
        }
        return Scene;
    }
};

// What one tick does to the others during the walk of a group, and when they tick for it: a tick function
// switched on, added or spawned further along the walk than the one ticking ticks in the same walk, one
// behind it in the next frame; an actor spawned during the walk first ticks in a later group; components
// added to the ticking actor tick in the same walk only when added by the actor's own tick.
TEST_P(FTickWalkChangeTest, TicksWhatChangedDuringTheWalkWhenTheWalkReachesIt)
{
    const FWalkChangeCase& Case = GetParam();
    FWalkScene Scene = MakeScene(Case.bOthersTick);
    // Captures by reference, which holds because the case and the scene both outlive the two ticks
    // below.
    auto Change = [this, &Case, &Scene] { Case.Change(*this, Scene); };
    if (Case.bActorActs)
    {
        Scene.Doer->OnTick = Change;
    }
    else
    {
        Scene.DoerAct->OnTick = Change;
    }

    World->Tick(1.f / 64.f);
    EXPECT_EQ(CallLog(), Case.FirstFrame);
    CallLog().clear();
    World->Tick(1.f / 64.f);
    EXPECT_EQ(CallLog(), Case.SecondFrame);
}

namespace
{
using FLog = std::vector<std::string>;
// The order of a full walk: each actor, then its components, then the next actor.
const FLog Everyone = {"Early",    "Early.Comp", "Doer", "Doer.First",
                       "Doer.Act", "Doer.Next",  "Late", "Late.Comp"};
const FLog DoerAlone = {"Doer", "Doer.Act"};

// Works on its own copy, so the shared constant passed in stays as it is. A name that is not in
// the log changes nothing.
FLog Without(FLog Log, const std::string& Gone)
{
    std::erase(Log, Gone);
    return Log;
}

// Appends at the end, so it fits only where the addition ticks last. Rows where it lands further
// forward write the log out, as with Early before Doer.
FLog With(FLog Log, const std::string& Added)
{
    Log.push_back(Added);
    return Log;
}
} // namespace

// Switching acts on one tick function: with Early switched on or off, Early.Comp keeps its own
// state. DisablesItself still logs everyone in frame one, because Doer.Act was logged before its
// callback ran. DestroysItsOwnActor loses Doer.Next in the same frame, while Late goes on. A
// component in TG_PostUpdateWork added to Early ticks at once even though Early was passed, as
// that group's walk is still to come.
INSTANTIATE_TEST_SUITE_P(
    WalkChanges, FTickWalkChangeTest,
    testing::Values(
        FWalkChangeCase{"EnablesALaterActor", false, false,
                        [](FTickTest&, FWalkScene& S) { S.Late->SetActorTickEnabled(true); },
                        With(DoerAlone, "Late"), With(DoerAlone, "Late")},
        FWalkChangeCase{"EnablesAnEarlierActor",
                        false,
                        false,
                        [](FTickTest&, FWalkScene& S) { S.Early->SetActorTickEnabled(true); },
                        DoerAlone,
                        {"Early", "Doer", "Doer.Act"}},
        FWalkChangeCase{"EnablesTheNextSibling", false, false,
                        [](FTickTest&, FWalkScene& S) { S.DoerNext->SetComponentTickEnabled(true); },
                        With(DoerAlone, "Doer.Next"), With(DoerAlone, "Doer.Next")},
        FWalkChangeCase{"EnablesTheFormerSibling",
                        false,
                        false,
                        [](FTickTest&, FWalkScene& S) { S.DoerFirst->SetComponentTickEnabled(true); },
                        DoerAlone,
                        {"Doer", "Doer.First", "Doer.Act"}},
        FWalkChangeCase{"EnablesALaterActorsComponent", false, false,
                        [](FTickTest&, FWalkScene& S) { S.LateComp->SetComponentTickEnabled(true); },
                        With(DoerAlone, "Late.Comp"), With(DoerAlone, "Late.Comp")},
        FWalkChangeCase{"DisablesALaterComponent", true, false,
                        [](FTickTest&, FWalkScene& S) { S.LateComp->SetComponentTickEnabled(false); },
                        Without(Everyone, "Late.Comp"), Without(Everyone, "Late.Comp")},
        FWalkChangeCase{"DisablesAnEarlierActor", true, false,
                        [](FTickTest&, FWalkScene& S) { S.Early->SetActorTickEnabled(false); }, Everyone,
                        Without(Everyone, "Early")},
        FWalkChangeCase{"DisablesItself", true, false,
                        [](FTickTest&, FWalkScene& S) { S.DoerAct->SetComponentTickEnabled(false); },
                        Everyone, Without(Everyone, "Doer.Act")},
        FWalkChangeCase{"DestroysALaterActor",
                        true,
                        false,
                        [](FTickTest&, FWalkScene& S) { S.Late->Destroy(); },
                        {"Early", "Early.Comp", "Doer", "Doer.First", "Doer.Act", "Doer.Next"},
                        {"Early", "Early.Comp", "Doer", "Doer.First", "Doer.Act", "Doer.Next"}},
        FWalkChangeCase{"DestroysItsOwnActor",
                        true,
                        false,
                        [](FTickTest&, FWalkScene& S) { S.Doer->Destroy(); },
                        {"Early", "Early.Comp", "Doer", "Doer.First", "Doer.Act", "Late", "Late.Comp"},
                        {"Early", "Early.Comp", "Late", "Late.Comp"}},
        FWalkChangeCase{"DestroysTheNextSibling", true, false,
                        [](FTickTest&, FWalkScene& S) { S.DoerNext->DestroyComponent(); },
                        Without(Everyone, "Doer.Next"), Without(Everyone, "Doer.Next")},
        FWalkChangeCase{"AddsAComponentToALaterActor", false, false,
                        [](FTickTest& T, FWalkScene& S) { T.AddComponent(S.Late, "Late.New"); },
                        With(DoerAlone, "Late.New"), With(DoerAlone, "Late.New")},
        FWalkChangeCase{"AddsAComponentToAnEarlierActor",
                        false,
                        false,
                        [](FTickTest& T, FWalkScene& S) { T.AddComponent(S.Early, "Early.New"); },
                        DoerAlone,
                        {"Early.New", "Doer", "Doer.Act"}},
        FWalkChangeCase{"AddsALaterGroupsComponentToAnEarlierActor",
                        false,
                        false,
                        [](FTickTest& T, FWalkScene& S)
                        { T.AddComponent(S.Early, "Early.Post", TG_PostUpdateWork); },
                        With(DoerAlone, "Early.Post"),
                        {"Doer", "Doer.Act", "Early.Post"}},
        FWalkChangeCase{"AddsAComponentToItsOwnActor", false, false,
                        [](FTickTest& T, FWalkScene& S) { T.AddComponent(S.Doer, "Doer.New"); }, DoerAlone,
                        With(DoerAlone, "Doer.New")},
        FWalkChangeCase{"AddsAComponentToItsOwnActorFromTheActorsTick", false, true,
                        [](FTickTest& T, FWalkScene& S) { T.AddComponent(S.Doer, "Doer.New"); },
                        With(DoerAlone, "Doer.New"), With(DoerAlone, "Doer.New")},
        FWalkChangeCase{"SpawnsAnActor", false, false,
                        [](FTickTest& T, FWalkScene&) { T.SpawnRecorder("New"); }, DoerAlone,
                        With(DoerAlone, "New")},
        FWalkChangeCase{"SpawnsAnActorOfALaterGroup", false, false,
                        [](FTickTest& T, FWalkScene&) { T.SpawnRecorder("New", TG_PostPhysics); },
                        With(DoerAlone, "New"), With(DoerAlone, "New")}),
    [](const testing::TestParamInfo<FWalkChangeCase>& Info) { return std::string(Info.param.Name); });

// The lists hold only what ticks, and nothing that is gone: a component freed without ending play leaves its
// list, and an actor whose end of play leaves its components playing no longer ticks them.
TEST_F(FTickTest, TheListsLetGoOfWhatStopsPlayingOrIsFreed)
{
    const FTickFunctionLists& Lists = World->GetTickFunctionLists();
    ATickRecorder* Owner = SpawnRecorder("Owner");
    World->BeginPlay();
    UTickRecorderComponent* Freed = AddComponent(Owner, "Freed");
    AddComponent(Owner, "Kept", TG_PostPhysics);
    // Both counts are exact, so nothing else in this world may tick in these groups. That is why
    // no game mode is set up.
    EXPECT_EQ(Lists.Num(TG_PrePhysics), 2u) << "the actor and one component";
    EXPECT_EQ(Lists.Num(TG_PostPhysics), 1u);

    // Marking and collecting frees the component without a call to end its play, so its entry has
    // to leave the list by another way. The Freed pointer must not be used after the collection.
    Freed->MarkPendingKill();
    CollectGarbage();
    EXPECT_EQ(Lists.Num(TG_PrePhysics), 1u);
    World->Tick(1.f / 64.f);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Owner", "Kept"}));

    CallLog().clear();
    Owner->bEndsItsComponentsPlay = false;
    // With the flag cleared, the base EndPlay does not run and Kept goes on playing. The tick
    // below checks that it stays silent anyway, because its owner has stopped.
    Owner->RouteEndPlay(EEndPlayReason::RemovedFromWorld);
    EXPECT_EQ(Lists.Num(TG_PrePhysics), 0u);
    World->Tick(1.f / 64.f);
    EXPECT_TRUE(CallLog().empty()) << "the component of an actor that ended play";
}
