/*
 * Checks the actor search of UGameplayStatics and the recording of feedback requests. The search
 * is run before and after a garbage collection, because destroyed actors remain listed until then.
 * The second test sends one shake and one rumble with distinct arguments and reads them back from
 * the UFeedbackRequests subsystem.
 */
#include "WorldTestSupport.h"

#include "core/Log.h"
#include "world/CameraActor.h"
#include "world/FeedbackRequests.h"
#include "world/GameModeBase.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"

namespace
{
// Adds nothing to its parent; it exists so that a search for ACameraActor has a child class to
// find.
class ATestCameraActor : public ACameraActor
{
    DECLARE_CLASS(ATestCameraActor, ACameraActor)
};
} // namespace

IMPLEMENT_CLASS(ATestCameraActor, "/Script/Tests.TestCameraActor")
void ATestCameraActor::DescribeClass(TClassBuilder<ATestCameraActor>&) {}

TEST_F(FWorldTest, GetAllActorsOfClassListsTheClassAndItsChildrenInSpawnOrder)
{
    auto* First = World->SpawnActor<ACameraActor>();
    // Neither a camera actor nor a child of one, so it must not appear in the results.
    World->SpawnActor<AActor>();
    auto* Derived = World->SpawnActor<ATestCameraActor>();
    auto* Destroyed = World->SpawnActor<ACameraActor>();
    Destroyed->Destroy();

    // Starts out holding First, so a search that appended to the list would show First twice.
    std::vector<AActor*> Found{First};
    UGameplayStatics::GetAllActorsOfClass(First, ACameraActor::StaticClass(), Found);
    EXPECT_EQ(Found, (std::vector<AActor*>{First, Derived, Destroyed}))
        << "the list is replaced, and a destroyed actor stays in it until it is collected";

    // A null class finds nothing, yet the old contents are still cleared out.
    UGameplayStatics::GetAllActorsOfClass(First, nullptr, Found);
    EXPECT_TRUE(Found.empty());
    // The collection frees the destroyed actor, so Destroyed must not be used from here on.
    CollectGarbage();
    UGameplayStatics::GetAllActorsOfClass(First, ACameraActor::StaticClass(), Found);
    EXPECT_EQ(Found, (std::vector<AActor*>{First, Derived}));
}

TEST_F(FWorldTest, ShakesAndForceFeedbackAreRecordedWithTheirArguments)
{
    // Comes first because the requests are kept in a world subsystem.
    World->InitializeSubsystems();
    World->SetupGameMode(nullptr);
    APlayerController* Controller = World->GetFirstPlayerController();
    ASSERT_NE(Controller, nullptr);

    // The class is null, so nothing plays, but the request with its arguments is still recorded.
    UGameplayStatics::PlayWorldCameraShake(Controller, TSubclassOf<UCameraShakeBase>(), {1.f, 2.f, 3.f}, 10.f,
                                           500.f, 2.f, true);
    // The braces fill the tag, looping, ignore time dilation and play while paused, in that order.
    // The single false in the middle would expose swapped fields.
    Controller->ClientPlayForceFeedback_Internal(nullptr, {"Hit", true, false, true});

    const auto* Requests = World->GetSubsystem<UFeedbackRequests>();
    ASSERT_EQ(Requests->GetCameraShakes().size(), 1u);
    const FCameraShakeRequest& Shake = Requests->GetCameraShakes()[0];
    EXPECT_EQ(Shake.ShakeClass, nullptr);
    EXPECT_EQ(Shake.Epicenter, FVector(1.f, 2.f, 3.f));
    EXPECT_EQ(Shake.InnerRadius, 10.f);
    EXPECT_EQ(Shake.OuterRadius, 500.f);
    EXPECT_EQ(Shake.Falloff, 2.f);
    EXPECT_TRUE(Shake.bOrientShakeTowardsEpicenter);
    ASSERT_EQ(Requests->GetForceFeedback().size(), 1u);
    const FForceFeedbackRequest& Rumble = Requests->GetForceFeedback()[0];
    EXPECT_EQ(Rumble.Controller.Get(), Controller);
    EXPECT_EQ(Rumble.Parameters.Tag, FName("Hit"));
    EXPECT_TRUE(Rumble.Parameters.bLooping);
    EXPECT_FALSE(Rumble.Parameters.bIgnoreTimeDilation);
    EXPECT_TRUE(Rumble.Parameters.bPlayWhilePaused);

    FLogCapture Log;
    // Without a context object no world can be found, so the call logs an error and the count
    // stays at 1.
    UGameplayStatics::PlayWorldCameraShake(nullptr, TSubclassOf<UCameraShakeBase>(), {}, 0.f, 1000.f);
    EXPECT_EQ(Requests->GetCameraShakes().size(), 1u);
    EXPECT_TRUE(Log.Contains("the context object is null"));
}
