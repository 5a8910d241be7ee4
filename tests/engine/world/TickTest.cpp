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
class ATickRecorder : public AActor
{
    DECLARE_CLASS(ATickRecorder, AActor)
public:
    std::string Label = "Actor";
    void Tick(float) override { Record(Label); }
};

class UTickRecorderComponent : public UActorComponent
{
    DECLARE_CLASS(UTickRecorderComponent, UActorComponent)
public:
    UTickRecorderComponent() { PrimaryComponentTick.bCanEverTick = true; }
    std::string Label = "Component";
    std::function<void()> OnTick;
    void TickComponent(float) override
    {
        Record(Label);
        if (OnTick)
        {
            std::exchange(OnTick, nullptr)();
        }
    }
};

class URecordingCameraComponent : public UCameraComponent
{
    DECLARE_CLASS(URecordingCameraComponent, UCameraComponent)
public:
    void GetCameraView(float DeltaTime, FMinimalViewInfo& OutView) const override
    {
        Record("Camera");
        UCameraComponent::GetCameraView(DeltaTime, OutView);
    }
};

class FRecordingTickable : public FTickableGameObject
{
public:
    explicit FRecordingTickable(std::string InLabel, bool bInWhenPaused = false, UWorld* InWorld = nullptr)
        : Label(std::move(InLabel)), bWhenPaused(bInWhenPaused), World(InWorld)
    {
    }
    void Tick(float) override
    {
        Record(Label);
        if (OnTick)
        {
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
protected:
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

TEST_F(FTickTest, RunsTheFrameInItsOrder)
{
    ATickRecorder* First = SpawnRecorder("First");
    AddComponent(First, "First.Late", TG_PostUpdateWork);
    AddComponent(First, "First.Early");
    SpawnRecorder("Post", TG_PostPhysics);
    SpawnRecorder("During", TG_DuringPhysics);
    SpawnRecorder("Last", TG_PostUpdateWork);
    auto* Camera = World->SpawnActor<AActor>();
    Camera->SetRootComponent(NewObject<URecordingCameraComponent>(Camera));
    World->SetupGameMode(nullptr);
    World->BeginPlay();
    World->GetFirstPlayerController()->SetViewTargetWithBlend(Camera);
    FTimerHandle Timer;
    World->GetTimerManager().SetTimer(Timer, FTimerDelegate::CreateLambda([] { Record("Timer"); }), 0.25f);
    FRecordingTickable Tickable("Tickable");

    CallLog().clear();
    World->Tick(0.5f);
    const std::vector<std::string> Expected = {"First",    "First.Early", "During",     "Post", "Timer",
                                               "Tickable", "Camera",      "First.Late", "Last"};
    EXPECT_EQ(CallLog(), Expected);
}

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
    World->Tick(2.f);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"AwakeActor", "AwakeComponent", "AwakeTickable"}));
    EXPECT_EQ(World->GetTimeSeconds(), 0.0);
    EXPECT_EQ(World->GetRealTimeSeconds(), 2.0);
    EXPECT_EQ(World->GetTimerManager().GetTimerRemaining(Timer), 1.f);

    World->SetPaused(false);
    CallLog().clear();
    World->Tick(1.f);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Actor", "AwakeActor", "Component", "AwakeComponent",
                                                   "Timer", "Tickable", "AwakeTickable"}));
    EXPECT_EQ(World->GetTimeSeconds(), 1.0);
}

TEST_F(FTickTest, TicksOnlyActorsThatPlayAndWantTo)
{
    ATickRecorder* Early = SpawnRecorder("Early");
    World->Tick(1.f);
    EXPECT_TRUE(CallLog().empty());

    Early->SetActorTickEnabled(false);
    FActorSpawnParameters Parameters;
    Parameters.bDeferConstruction = true;
    auto* Sleeper = World->SpawnActor<ATickRecorder>(ATickRecorder::StaticClass(), FTransform(), Parameters);
    Sleeper->Label = "Sleeper";
    Sleeper->PrimaryActorTick.bStartWithTickEnabled = false;
    Sleeper->FinishSpawning(FTransform());
    World->BeginPlay();
    World->Tick(1.f);
    EXPECT_TRUE(CallLog().empty());

    Sleeper->SetActorTickEnabled(true);
    World->Tick(1.f);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"Sleeper"});
}

TEST_F(FTickTest, TickablesMadeOrDestroyedDuringTheWalk)
{
    auto First = std::make_unique<FRecordingTickable>("First");
    auto Second = std::make_unique<FRecordingTickable>("Second");
    std::unique_ptr<FRecordingTickable> Third;
    FRecordingTickable ElsewhereOnly("Elsewhere", false, NewObject<UWorld>());
    First->OnTick = [&]
    {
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
