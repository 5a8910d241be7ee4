#include "WorldTestSupport.h"

#include "core/Log.h"
#include "world/BoxComponent.h"
#include "world/CameraActor.h"
#include "world/CameraComponent.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Records every pointer event of the actors it listens to, as "Event Actor [Key or finger]".
class UPointerRecorder : public UObject
{
    DECLARE_CLASS(UPointerRecorder, UObject)
public:
    void Listen(AActor* Actor)
    {
        Actor->OnClicked.AddDynamic(this, &UPointerRecorder::Clicked);
        Actor->OnReleased.AddDynamic(this, &UPointerRecorder::Released);
        Actor->OnBeginCursorOver.AddDynamic(this, &UPointerRecorder::BeginOver);
        Actor->OnEndCursorOver.AddDynamic(this, &UPointerRecorder::EndOver);
        Actor->OnInputTouchBegin.AddDynamic(this, &UPointerRecorder::TouchBegin);
        Actor->OnInputTouchEnd.AddDynamic(this, &UPointerRecorder::TouchEnd);
        Actor->OnInputTouchEnter.AddDynamic(this, &UPointerRecorder::TouchEnter);
        Actor->OnInputTouchLeave.AddDynamic(this, &UPointerRecorder::TouchLeave);
    }

    void Clicked(AActor* Actor, FKey Key) { Record("Clicked " + Actor->GetName() + " " + Key.ToString()); }
    void Released(AActor* Actor, FKey Key) { Record("Released " + Actor->GetName() + " " + Key.ToString()); }
    void BeginOver(AActor* Actor) { Record("BeginOver " + Actor->GetName()); }
    void EndOver(AActor* Actor) { Record("EndOver " + Actor->GetName()); }
    void TouchBegin(ETouchIndex::Type Finger, AActor* Actor) { RecordTouch("TouchBegin", Finger, Actor); }
    void TouchEnd(ETouchIndex::Type Finger, AActor* Actor) { RecordTouch("TouchEnd", Finger, Actor); }
    void TouchEnter(ETouchIndex::Type Finger, AActor* Actor) { RecordTouch("TouchEnter", Finger, Actor); }
    void TouchLeave(ETouchIndex::Type Finger, AActor* Actor) { RecordTouch("TouchLeave", Finger, Actor); }

private:
    static void RecordTouch(const char* Event, ETouchIndex::Type Finger, AActor* Actor)
    {
        Record(Format("{} {} {}", Event, Actor->GetName(), static_cast<int>(Finger)));
    }
};

// The board's set-up: the camera at the board centre looking along -Y, 1920 units across a 1920 x 1080
// viewport, so world (x, any depth, z) is pixel (960 + x, 540 - z).
class FPointerTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        GameInstance = NewObject<UGameInstance>();
        GameInstance->Init();
        World->SetGameInstance(GameInstance);
        GameInstance->SetWorld(World);
        Viewport()->SetSizeXY(FIntPoint(1920, 1080));
        World->SetupGameMode(nullptr);
        Controller = World->GetFirstPlayerController();
        auto* Camera = World->SpawnActor<ACameraActor>(
            ACameraActor::StaticClass(), FTransform(FRotator(0.f, -90.f, 0.f), FVector(0.f, 7000.f, 0.f)));
        Camera->GetCameraComponent()->SetProjectionMode(ECameraProjectionMode::Orthographic);
        Camera->GetCameraComponent()->SetOrthoWidth(1920.f);
        Camera->GetCameraComponent()->SetConstraintAspectRatio(false);
        Controller->SetViewTargetWithBlend(Camera);
        Recorder = NewObject<UPointerRecorder>(World);
        World->BeginPlay();
    }
    void TearDown() override
    {
        FWorldTest::TearDown();
        GameInstance->Shutdown();
        GameInstance->MarkPendingKill();
        CollectGarbage();
    }

    FViewport* Viewport() const { return GameInstance->GetGameViewportClient()->GetGameViewport(); }

    // A figure-like actor: a box of half-size 50 x 10 x 50 at (X, Depth, Z) that the pointer hits.
    AActor* SpawnBox(const char* Name, float X, float Depth, float Z = 0.f)
    {
        FActorSpawnParameters Parameters;
        Parameters.Name = Name;
        AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), FTransform(), Parameters);
        auto* Box = NewObject<UBoxComponent>(Actor, nullptr, "Box");
        Actor->SetRootComponent(Box);
        Box->SetBoxExtent(FVector(50.f, 10.f, 50.f));
        Box->SetCollisionProfileName("VisibilityOnly");
        Actor->SetActorLocation(FVector(X, Depth, Z));
        Recorder->Listen(Actor);
        return Actor;
    }
    static UBoxComponent* BoxOf(AActor* Actor) { return Actor->FindComponentByClass<UBoxComponent>(); }

    void EnableAll()
    {
        Controller->bEnableClickEvents = true;
        Controller->bEnableTouchEvents = true;
        Controller->bEnableTouchOverEvents = true;
        Controller->bEnableMouseOverEvents = true;
    }
    // The mouse over world (X, Z).
    void MoveMouseTo(float X, float Z) { Viewport()->SetMousePosition(FVector2D(960.f + X, 540.f - Z)); }
    bool Click(EInputEvent Event, const FKey& Key = EKeys::LeftMouseButton)
    {
        return Controller->InputKey(Key, Event, 1.f, false);
    }
    bool Touch(uint32 Finger, ETouchType::Type Type, float X, float Z)
    {
        return Controller->InputTouch(Finger, Type, FVector2D(960.f + X, 540.f - Z), 1.f, 0);
    }
    std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> Calls = std::move(CallLog());
        CallLog().clear();
        return Calls;
    }

    UGameInstance* GameInstance = nullptr;
    APlayerController* Controller = nullptr;
    UPointerRecorder* Recorder = nullptr;
};
} // namespace

IMPLEMENT_CLASS(UPointerRecorder, "/Script/Tests.PointerRecorder")
void UPointerRecorder::DescribeClass(TClassBuilder<UPointerRecorder>&) {}

TEST_F(FPointerTest, ControllerProjectsThroughItsViewAndViewport)
{
    FVector2D Screen;
    ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(FVector(100.f, 4000.f, 50.f), Screen));
    EXPECT_EQ(Screen, FVector2D(1060.f, 490.f));
    FVector Location;
    FVector Direction;
    ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(1060.f, 490.f, Location, Direction));
    EXPECT_EQ(Location, FVector(100.f, 7000.f, 50.f));
    EXPECT_EQ(Direction, FVector(0.f, -1.f, 0.f));

    // A camera moved or resized before the next camera update is already seen (a start of play that lays
    // out the scene and then projects relies on it).
    auto* Camera = Cast<ACameraActor>(Controller->GetViewTarget());
    Camera->SetActorLocation(FVector(100.f, 7000.f, 0.f));
    Camera->GetCameraComponent()->SetOrthoWidth(960.f);
    ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(FVector(100.f, 4000.f, 50.f), Screen));
    EXPECT_EQ(Screen, FVector2D(960.f, 440.f));
    Camera->SetActorLocation(FVector(0.f, 7000.f, 0.f));
    Camera->GetCameraComponent()->SetOrthoWidth(1920.f);

    // The mouse is reported only once seen, and only while it is over the viewport.
    float X = -1.f;
    float Y = -1.f;
    EXPECT_FALSE(Controller->GetMousePosition(X, Y));
    Viewport()->SetMousePosition(FVector2D(12.f, 34.f));
    ASSERT_TRUE(Controller->GetMousePosition(X, Y));
    EXPECT_EQ(FVector2D(X, Y), FVector2D(12.f, 34.f));
    Viewport()->SetMousePosition(FVector2D(1920.f, 34.f));
    EXPECT_FALSE(Controller->GetMousePosition(X, Y));
    Viewport()->SetMousePosition(FVector2D(12.f, 34.f), false);
    EXPECT_FALSE(Controller->GetMousePosition(X, Y));

    // Without a size, the viewport is not there yet: nothing projects and there is no mouse.
    Viewport()->SetSizeXY(FIntPoint(0, 0));
    Viewport()->SetMousePosition(FVector2D(12.f, 34.f));
    Screen = FVector2D(7.f, 7.f);
    EXPECT_FALSE(Controller->ProjectWorldLocationToScreen(FVector(), Screen));
    EXPECT_EQ(Screen, FVector2D(7.f, 7.f));
    EXPECT_FALSE(Controller->DeprojectScreenPositionToWorld(0.f, 0.f, Location, Direction));
    EXPECT_FALSE(Controller->GetMousePosition(X, Y));
    Viewport()->SetSizeXY(FIntPoint(1920, 1080));

    // Through a perspective view, or a controller without a local player, there is no projection.
    Controller->SetViewTargetWithBlend(nullptr);
    EXPECT_FALSE(Controller->ProjectWorldLocationToScreen(FVector(), Screen));
    auto* Stray = World->SpawnActor<APlayerController>();
    Stray->SetViewTargetWithBlend(Controller->GetViewTarget());
    EXPECT_EQ(Stray->GetViewport(), nullptr);
    EXPECT_FALSE(Stray->ProjectWorldLocationToScreen(FVector(), Screen));
}

// The statics' deprojection is the controller's; without a player or a view both outputs are zero, so a
// caller that goes on regardless places nothing at a stale position.
TEST_F(FPointerTest, GameplayStaticsDeprojectThroughThePlayersView)
{
    FVector Location(1.f, 1.f, 1.f);
    FVector Direction(1.f, 1.f, 1.f);
    ASSERT_TRUE(UGameplayStatics::DeprojectScreenToWorld(Controller, {1060.f, 490.f}, Location, Direction));
    EXPECT_EQ(Location, FVector(100.f, 7000.f, 50.f));
    EXPECT_EQ(Direction, FVector(0.f, -1.f, 0.f));

    EXPECT_FALSE(UGameplayStatics::DeprojectScreenToWorld(nullptr, {1060.f, 490.f}, Location, Direction));
    EXPECT_EQ(Location, FVector());
    EXPECT_EQ(Direction, FVector());
    Viewport()->SetSizeXY(FIntPoint(0, 0));
    Location = FVector(1.f, 1.f, 1.f);
    EXPECT_FALSE(UGameplayStatics::DeprojectScreenToWorld(Controller, {1060.f, 490.f}, Location, Direction));
    EXPECT_EQ(Location, FVector());
}

TEST(PlayerControllerViewportTest, NoProjectionWithoutAGameInstance)
{
    auto* World = NewObject<UWorld>();
    World->SetupGameMode(nullptr);
    APlayerController* Controller = World->GetFirstPlayerController();
    FVector2D Screen;
    float X = 0.f;
    float Y = 0.f;
    EXPECT_EQ(Controller->GetViewport(), nullptr);
    EXPECT_FALSE(Controller->ProjectWorldLocationToScreen(FVector(), Screen));
    EXPECT_FALSE(Controller->GetMousePosition(X, Y));
    // A game instance before its Init has no viewport client either.
    auto* GameInstance = NewObject<UGameInstance>(World);
    World->SetGameInstance(GameInstance);
    EXPECT_EQ(GameInstance->GetGameViewportClient(), nullptr);
    EXPECT_EQ(Controller->GetViewport(), nullptr);
    World->CleanupWorld();
    World->MarkPendingKill();
    CollectGarbage();
}

TEST_F(FPointerTest, ClickGoesToTheNearestBoxUnderTheMouse)
{
    Controller->bEnableClickEvents = true;
    // Overlapping on x in [10, 50]; Near is nearer the camera although spawned first.
    SpawnBox("Near", 0.f, 4000.f);
    SpawnBox("Far", 60.f, 3000.f);

    MoveMouseTo(30.f, 0.f);
    EXPECT_TRUE(Click(IE_Pressed));
    EXPECT_TRUE(Click(IE_Released));
    EXPECT_THAT(TakeCalls(), ElementsAre("Clicked Near LeftMouseButton", "Released Near LeftMouseButton"));

    // The release goes to what is under the mouse when it happens; a double click clicks.
    EXPECT_TRUE(Click(IE_Pressed));
    MoveMouseTo(100.f, 0.f);
    EXPECT_TRUE(Click(IE_Released));
    EXPECT_TRUE(Click(IE_DoubleClick));
    EXPECT_FALSE(Click(IE_Repeat));
    EXPECT_THAT(TakeCalls(), ElementsAre("Clicked Near LeftMouseButton", "Released Far LeftMouseButton",
                                         "Clicked Far LeftMouseButton"));

    // The box's faces count; just beyond them, and with the mouse outside the viewport, nothing is hit.
    MoveMouseTo(110.f, 50.f);
    EXPECT_TRUE(Click(IE_Pressed));
    MoveMouseTo(110.5f, 0.f);
    EXPECT_FALSE(Click(IE_Pressed));
    Viewport()->SetMousePosition(FVector2D(990.f, 540.f), false);
    EXPECT_FALSE(Click(IE_Pressed));
    EXPECT_THAT(TakeCalls(), ElementsAre("Clicked Far LeftMouseButton"));

    // Only the click keys click; AnyKey makes every key one.
    MoveMouseTo(30.f, 0.f);
    EXPECT_FALSE(Click(IE_Pressed, EKeys::RightMouseButton));
    Controller->ClickEventKeys = {EKeys::AnyKey};
    EXPECT_TRUE(Click(IE_Pressed, EKeys::RightMouseButton));
    EXPECT_TRUE(Click(IE_Pressed, FKey("SpaceBar")));
    EXPECT_THAT(TakeCalls(), ElementsAre("Clicked Near RightMouseButton", "Clicked Near SpaceBar"));
}

TEST_F(FPointerTest, BoxesAtTheSameDepthGoToTheLaterSpawned)
{
    Controller->bEnableClickEvents = true;
    SpawnBox("First", 0.f, 4000.f);
    SpawnBox("Second", 20.f, 4000.f);
    MoveMouseTo(10.f, 0.f);
    Click(IE_Pressed);
    EXPECT_THAT(TakeCalls(), ElementsAre("Clicked Second LeftMouseButton"));
}

TEST_F(FPointerTest, WhatThePointerPassesThrough)
{
    Controller->bEnableClickEvents = true;
    struct FCase
    {
        const char* Name;
        std::function<void(AActor*)> Setup;
    };
    const FCase Cases[] = {
        {"profile NoCollision", [](AActor* A) { BoxOf(A)->SetCollisionProfileName("NoCollision"); }},
        {"profile NoCollision, switch turned on again",
         [](AActor* A)
         {
             BoxOf(A)->SetCollisionProfileName("NoCollision");
             BoxOf(A)->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
         }},
        {"collision off", [](AActor* A) { BoxOf(A)->SetCollisionEnabled(ECollisionEnabled::NoCollision); }},
        {"physics only", [](AActor* A) { BoxOf(A)->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly); }},
        {"no profile", [](AActor* A) { BoxOf(A)->SetCollisionProfileName(NAME_None); }},
        {"unknown profile", [](AActor* A) { BoxOf(A)->SetCollisionProfileName("OverlapEverything"); }},
        {"hidden actor", [](AActor* A) { A->SetActorHiddenInGame(true); }},
        {"destroyed actor", [](AActor* A) { A->Destroy(); }},
        {"destroyed box", [](AActor* A) { BoxOf(A)->DestroyComponent(); }},
        {"behind the camera", [](AActor* A) { A->SetActorLocation(FVector(0.f, 7100.f, 0.f)); }},
    };
    FLogCapture Log;
    MoveMouseTo(0.f, 0.f);
    for (const FCase& Case : Cases)
    {
        AActor* Box = SpawnBox("Box", 0.f, 4000.f);
        Case.Setup(Box);
        EXPECT_FALSE(Click(IE_Pressed)) << Case.Name;
        EXPECT_THAT(TakeCalls(), IsEmpty()) << Case.Name;
        Box->Destroy();
    }
    EXPECT_TRUE(Log.Contains("unknown collision profile 'OverlapEverything'")) << Log.Joined();

    // The other profiles that block the pointer, and a box around the camera's plane.
    for (const char* Profile : {"BlockAll", "BlockAllDynamic"})
    {
        AActor* Box = SpawnBox(Profile, 0.f, 4000.f);
        BoxOf(Box)->SetCollisionProfileName(Profile);
        EXPECT_TRUE(Click(IE_Pressed)) << Profile;
        Box->Destroy();
    }
    SpawnBox("AroundCamera", 0.f, 7005.f);
    EXPECT_TRUE(Click(IE_Pressed));
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Clicked BlockAll LeftMouseButton", "Clicked BlockAllDynamic LeftMouseButton",
                            "Clicked AroundCamera LeftMouseButton"));
}

TEST_F(FPointerTest, CursorOverFollowsTheActorUnderTheMouse)
{
    Controller->bEnableMouseOverEvents = true;
    AActor* Near = SpawnBox("Near", 0.f, 4000.f);
    AActor* Far = SpawnBox("Far", 60.f, 3000.f);

    MoveMouseTo(30.f, 0.f);
    World->Tick(1.f / 64.f);
    World->Tick(1.f / 64.f);
    MoveMouseTo(100.f, 0.f);
    World->Tick(1.f / 64.f);
    EXPECT_THAT(TakeCalls(), ElementsAre("BeginOver Near", "EndOver Near", "BeginOver Far"));

    // Hidden or without collision the actor stops being under the cursor; it still hears the end. The
    // controller ticks while paused.
    World->SetPaused(true);
    Far->SetActorHiddenInGame(true);
    World->Tick(1.f / 64.f);
    Far->SetActorHiddenInGame(false);
    World->Tick(1.f / 64.f);
    BoxOf(Far)->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    World->Tick(1.f / 64.f);
    EXPECT_THAT(TakeCalls(), ElementsAre("EndOver Far", "BeginOver Far", "EndOver Far"));

    // A destroyed actor is dropped without a word, before and after its memory is reclaimed.
    MoveMouseTo(-30.f, 0.f);
    World->Tick(1.f / 64.f);
    Near->Destroy();
    World->Tick(1.f / 64.f);
    CollectGarbage();
    World->Tick(1.f / 64.f);
    EXPECT_THAT(TakeCalls(), ElementsAre("BeginOver Near"));

    // The mouse leaving the viewport ends the cursor-over.
    BoxOf(Far)->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    MoveMouseTo(100.f, 0.f);
    World->Tick(1.f / 64.f);
    Viewport()->SetMousePosition(FVector2D(1060.f, 540.f), false);
    World->Tick(1.f / 64.f);
    EXPECT_THAT(TakeCalls(), ElementsAre("BeginOver Far", "EndOver Far"));
}

TEST_F(FPointerTest, FingersBeginEnterLeaveAndEnd)
{
    Controller->bEnableTouchEvents = true;
    Controller->bEnableTouchOverEvents = true;
    SpawnBox("Near", 0.f, 4000.f);
    SpawnBox("Far", 60.f, 3000.f);

    EXPECT_TRUE(Touch(0, ETouchType::Began, -30.f, 0.f));
    EXPECT_FALSE(Touch(0, ETouchType::Moved, 30.f, 0.f));
    EXPECT_TRUE(Touch(0, ETouchType::Moved, 100.f, 0.f));
    EXPECT_TRUE(Touch(0, ETouchType::Ended, 100.f, 0.f));
    EXPECT_THAT(TakeCalls(), ElementsAre("TouchEnter Near 0", "TouchBegin Near 0", "TouchLeave Near 0",
                                         "TouchEnter Far 0", "TouchEnd Far 0", "TouchLeave Far 0"));

    // Fingers are followed apart; one lifted over nothing leaves what it was over. Fingers beyond the last
    // one the engine tracks are ignored.
    Touch(1, ETouchType::Began, -30.f, 0.f);
    Touch(2, ETouchType::Began, 100.f, 0.f);
    Touch(1, ETouchType::Moved, 500.f, 0.f);
    Touch(1, ETouchType::Ended, 500.f, 0.f);
    EXPECT_FALSE(Touch(ETouchIndex::MAX_TOUCHES, ETouchType::Began, 100.f, 0.f));
    EXPECT_THAT(TakeCalls(), ElementsAre("TouchEnter Near 1", "TouchBegin Near 1", "TouchEnter Far 2",
                                         "TouchBegin Far 2", "TouchLeave Near 1"));

    // Begin and end without the finger-over events.
    Controller->bEnableTouchOverEvents = false;
    Touch(2, ETouchType::Ended, 100.f, 0.f);
    Touch(3, ETouchType::Began, -30.f, 0.f);
    Touch(3, ETouchType::Moved, 100.f, 0.f);
    Touch(3, ETouchType::Ended, 100.f, 0.f);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("TouchEnd Far 2", "TouchLeave Far 2", "TouchBegin Near 3", "TouchEnd Far 3"));
}

TEST_F(FPointerTest, NothingIsSentWhileTheSwitchesAreOff)
{
    EXPECT_FALSE(Controller->bShowMouseCursor);
    SpawnBox("Near", 0.f, 4000.f);
    MoveMouseTo(0.f, 0.f);
    World->Tick(1.f / 64.f);
    EXPECT_FALSE(Click(IE_Pressed));
    EXPECT_FALSE(Click(IE_Released));
    EXPECT_FALSE(Touch(0, ETouchType::Began, 0.f, 0.f));
    EXPECT_FALSE(Touch(0, ETouchType::Ended, 0.f, 0.f));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Turned on, the same input reaches the actor; turned off again, the cursor-over ends.
    EnableAll();
    World->Tick(1.f / 64.f);
    EXPECT_TRUE(Click(IE_Pressed));
    Controller->bEnableMouseOverEvents = false;
    World->Tick(1.f / 64.f);
    EXPECT_THAT(TakeCalls(), ElementsAre("BeginOver Near", "Clicked Near LeftMouseButton", "EndOver Near"));
}
