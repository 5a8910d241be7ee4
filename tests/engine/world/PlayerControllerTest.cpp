/*
 * Checks how a game mode brings in its player controller, how the controller picks the camera
 * view, and how UGameplayStatics finds the world from a context object. Setting up the game mode
 * creates the controller with its local player, after which the world can hand it out. The view
 * comes from the view target: from its camera component if it has one, else from the actor's
 * transform. Destroyed objects are checked both before and after a collection where that makes a
 * difference.
 */
#include "WorldTestSupport.h"

#include "core/Log.h"
#include "core/PropertyReader.h"
#include "world/CameraActor.h"
#include "world/CameraComponent.h"
#include "world/GameInstance.h"
#include "world/GameModeBase.h"
#include "world/GameplayStatics.h"
#include "world/LocalPlayer.h"
#include "world/PlayerController.h"

namespace
{
// Notes whether the local player was already attached when the components were initialized, which
// is the earliest point where game code may ask for it.
class ATestPlayerController : public APlayerController
{
    DECLARE_CLASS(ATestPlayerController, APlayerController)
public:
    void PostInitializeComponents() override { bHadPlayerAtConstruction = GetLocalPlayer() != nullptr; }
    bool bHadPlayerAtConstruction = false;
};

class ATestGameMode : public AGameModeBase
{
    DECLARE_CLASS(ATestGameMode, AGameModeBase)
public:
    // The class is chosen in the constructor, so it is in place before the game mode creates its
    // controller.
    ATestGameMode() { PlayerControllerClass = ATestPlayerController::StaticClass(); }
};
} // namespace

IMPLEMENT_CLASS(ATestPlayerController, "/Script/Tests.TestPlayerController")
void ATestPlayerController::DescribeClass(TClassBuilder<ATestPlayerController>&) {}
IMPLEMENT_CLASS(ATestGameMode, "/Script/Tests.TestGameMode")
void ATestGameMode::DescribeClass(TClassBuilder<ATestGameMode>&) {}

TEST_F(FWorldTest, GameModeLogsInItsPlayerController)
{
    AGameModeBase* Mode = World->SetupGameMode(ATestGameMode::StaticClass());
    ASSERT_NE(Mode, nullptr);
    EXPECT_EQ(World->GetAuthGameMode(), Mode);
    auto* Controller = Cast<ATestPlayerController>(World->GetFirstPlayerController());
    ASSERT_NE(Controller, nullptr);
    EXPECT_TRUE(Controller->bHadPlayerAtConstruction);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(Mode, 0), Controller);
    // There is one player, so index 1 gives null and not an error.
    EXPECT_EQ(UGameplayStatics::GetPlayerController(Mode, 1), nullptr);

    // Player controllers tick while paused; the default game mode makes a plain one.
    EXPECT_TRUE(Controller->PrimaryActorTick.bTickEvenWhenPaused);
    // Compared for equality: the class may be edited on an asset, but no flag opens it to placed
    // instances.
    EXPECT_EQ(AGameModeBase::StaticClass()->FindProperty("PlayerControllerClass")->Flags, uint32(CPF_Edit));

    Controller->Destroy();
    // A destroyed controller is passed over at once, while its entry in the list is only sure to
    // be gone after the collection.
    EXPECT_EQ(World->GetFirstPlayerController(), nullptr);
    CollectGarbage();
    EXPECT_TRUE(World->GetPlayerControllers().empty());
}

TEST_F(FWorldTest, ViewTargetGivesTheCameraView)
{
    World->SetupGameMode(nullptr);
    APlayerController* Controller = World->GetFirstPlayerController();
    ASSERT_NE(Controller->GetLocalPlayer(), nullptr);
    // Until a target is set, the controller is its own view target.
    EXPECT_EQ(Controller->GetViewTarget(), Controller);

    auto* Camera = World->SpawnActor<ACameraActor>(
        ACameraActor::StaticClass(), FTransform(FRotator(0.f, -90.f, 0.f), FVector(0.f, 7000.f, 0.f)));
    UCameraComponent* Lens = Camera->GetCameraComponent();
    EXPECT_EQ(Camera->GetRootComponent(), Lens);
    // The values before the level's properties are read. Each differs from the JSON below, so the
    // view can only get the new values from the lens.
    EXPECT_EQ(Lens->OrthoWidth, 512.f);
    EXPECT_TRUE(Lens->bConstrainAspectRatio);
    // A placed camera's lens is set from its level through the property table.
    FPropertyReadContext Context("level.json", EPropertyTarget::Instance, false);
    EXPECT_TRUE(ReadProperties(Lens, Lens->GetClass(),
                               FJson::parse(R"({"ProjectionMode": "Orthographic", "OrthoWidth": 1920,
                                                "bConstrainAspectRatio": false})"),
                               Context));

    // No tick runs between this call and the checks, so the view must follow the new target at
    // once.
    Controller->SetViewTargetWithBlend(Camera);
    EXPECT_EQ(Controller->GetViewTarget(), Camera);
    const FMinimalViewInfo& View = Controller->GetCameraView();
    EXPECT_EQ(View.ProjectionMode, ECameraProjectionMode::Orthographic);
    EXPECT_EQ(View.OrthoWidth, 1920.f);
    EXPECT_FALSE(View.bConstrainAspectRatio);
    EXPECT_EQ(View.Location, FVector(0.f, 7000.f, 0.f));
    EXPECT_EQ(View.Rotation.Yaw, -90.f);

    // Without a camera component the actor's own transform is the view; a destroyed target falls back to
    // the controller.
    auto* Plain = World->SpawnActor<ACameraActor>();
    // The lens is also the root component, so destroying it leaves the actor without a transform.
    // The collection removes the lens, and the plain scene component then gives the actor a
    // location again.
    Plain->GetCameraComponent()->DestroyComponent();
    CollectGarbage();
    Plain->SetRootComponent(NewObject<USceneComponent>(Plain));
    Plain->SetActorLocation(FVector(1.f, 2.f, 3.f));
    Controller->SetViewTargetWithBlend(Plain);
    EXPECT_EQ(Controller->GetCameraView().Location, FVector(1.f, 2.f, 3.f));
    // The projection goes back to the default and is not kept from the orthographic camera viewed
    // before.
    EXPECT_EQ(Controller->GetCameraView().ProjectionMode, ECameraProjectionMode::Perspective);
    Plain->Destroy();
    EXPECT_EQ(Controller->GetViewTarget(), Controller);
}

TEST_F(FWorldTest, GameplayStaticsReachTheWorldOfAContext)
{
    auto* Actor = World->SpawnActor<AActor>();
    auto* GameInstance = NewObject<UGameInstance>();
    World->SetGameInstance(GameInstance);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(Actor), GameInstance);

    EXPECT_TRUE(UGameplayStatics::SetGamePaused(Actor, true));
    EXPECT_TRUE(UGameplayStatics::IsGamePaused(Actor));
    // A second spent paused does not count, nor is it made up for later: after the next tick the
    // time is 1 and not 2.
    World->Tick(1.f);
    EXPECT_EQ(UGameplayStatics::GetTimeSeconds(Actor), 0.0);
    UGameplayStatics::SetGamePaused(Actor, false);
    World->Tick(1.f);
    EXPECT_EQ(UGameplayStatics::GetTimeSeconds(Actor), 1.0);

    FLogCapture Log;
    EXPECT_EQ(UGameplayStatics::GetPlayerController(nullptr, 0), nullptr);
    // A game instance does not lie inside a world, so as a context it is refused with its own
    // message, different from the one for null.
    EXPECT_FALSE(UGameplayStatics::SetGamePaused(GameInstance, true));
    EXPECT_TRUE(Log.Contains("the context object is null"));
    EXPECT_TRUE(Log.Contains("is not inside one")) << Log.Joined();
    // Created without an outer object, so the test gives it up itself.
    GameInstance->MarkPendingKill();
}
