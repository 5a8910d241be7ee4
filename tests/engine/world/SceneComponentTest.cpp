/*
 * Checks how scene components compose their world transform from a parent chain, and how an actor
 * takes its place from its root component. The fixture gives the attachment tests a turned,
 * doubled and shifted parent, so a mistake in the order of scale, rotation and translation changes
 * the expected numbers. Attachment is then tried with the world or the relative transform kept, in
 * a cycle, and across actors when the parent is freed. The last test uses the plain world fixture,
 * because it needs an actor that starts without a root.
 */
#include "WorldTestSupport.h"

#include "core/Log.h"
#include "world/SceneComponent.h"

namespace
{
class FAttachmentTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        Actor = World->SpawnActor<AActor>();
        Parent = NewObject<USceneComponent>(Actor, nullptr, "Parent");
        // Left unattached here, so that each test chooses the way of attaching. Until then its
        // relative transform is also its world transform.
        Child = NewObject<USceneComponent>(Actor, nullptr, "Child");
        Actor->SetRootComponent(Parent);
        // Turned a quarter to the left and doubled: the child's X axis becomes the world's Y axis.
        Parent->SetWorldTransform(
            FTransform(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(2.f, 2.f, 2.f)));
    }

    AActor* Actor = nullptr;
    USceneComponent* Parent = nullptr;
    USceneComponent* Child = nullptr;
};
} // namespace

TEST_F(FAttachmentTest, ChildWorldTransformComposesTheParentChain)
{
    Child->SetupAttachment(Parent);
    Child->SetRelativeLocation(FVector(10.f, 0.f, 5.f));
    Child->SetRelativeRotation(FRotator(0.f, 45.f, 0.f));
    // Scale first, then rotation, then translation: (10, 0, 5) doubles to (20, 0, 10), a quarter
    // turn makes it (0, 20, 10), and the parent's location adds 100 on X. The yaws add up to 90 +
    // 45 = 135.
    ExpectNear(Child->GetComponentLocation(), FVector(100.f, 20.f, 10.f));
    EXPECT_NEAR(Child->GetComponentRotation().Yaw, 135.f, 1e-3f);
    ExpectNear(Child->GetComponentTransform().Scale3D, FVector(2.f, 2.f, 2.f));

    auto* Grandchild = NewObject<USceneComponent>(Actor);
    Grandchild->SetupAttachment(Child);
    Grandchild->SetRelativeLocation(FVector(1.f, 0.f, 0.f));
    // The inherited scale makes the offset 2 long, and at yaw 135 that is (-1.41421, 1.41421) from
    // the child.
    ExpectNear(Grandchild->GetComponentLocation(), FVector(100.f - 1.41421f, 20.f + 1.41421f, 10.f));

    // Moving the root moves every cached descendant.
    Actor->SetActorLocation(FVector(0.f, 0.f, 0.f));
    ExpectNear(Child->GetComponentLocation(), FVector(0.f, 20.f, 10.f));
    ExpectNear(Grandchild->GetComponentLocation(), FVector(-1.41421f, 21.41421f, 10.f));

    Grandchild->SetWorldLocation(FVector(7.f, 8.f, 9.f));
    ExpectNear(Grandchild->GetComponentLocation(), FVector(7.f, 8.f, 9.f));
    Grandchild->SetWorldRotation(FRotator(0.f, 10.f, 0.f));
    EXPECT_NEAR(Grandchild->GetComponentRotation().Yaw, 10.f, 1e-3f);
}

TEST_F(FAttachmentTest, KeepWorldAttachAndDetachLeaveTheComponentInPlace)
{
    Child->SetWorldTransform(FTransform(FRotator(0.f, 30.f, 0.f), FVector(50.f, 0.f, 0.f)));
    ASSERT_TRUE(Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform));
    EXPECT_EQ(Child->GetAttachParent(), Parent);
    EXPECT_EQ(Parent->GetAttachChildren(), std::vector<USceneComponent*>{Child});
    // The world offset from the parent is (-50, 0, 0). Turned back by 90 degrees it is (0, 50, 0),
    // and halved by the parent's scale (0, 25, 0).
    ExpectNear(Child->GetRelativeLocation(), FVector(0.f, 25.f, 0.f));
    ExpectNear(Child->GetComponentLocation(), FVector(50.f, 0.f, 0.f));
    EXPECT_NEAR(Child->GetComponentRotation().Yaw, 30.f, 1e-3f);
    ExpectNear(Child->GetComponentTransform().Scale3D, FVector(1.f, 1.f, 1.f));

    Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    EXPECT_EQ(Child->GetAttachParent(), nullptr);
    EXPECT_TRUE(Parent->GetAttachChildren().empty());
    ExpectNear(Child->GetRelativeLocation(), FVector(50.f, 0.f, 0.f));

    // Keeping the relative transform moves it with the parent instead.
    ASSERT_TRUE(Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform));
    // The detached child's relative location (50, 0, 0) is now read in the parent's space: doubled
    // and turned to (0, 100, 0), then shifted by the parent's 100 on X.
    ExpectNear(Child->GetComponentLocation(), FVector(100.f, 100.f, 0.f));
}

TEST_F(FAttachmentTest, RefusesAttachmentCycles)
{
    Child->SetupAttachment(Parent);
    FLogCapture Log;
    EXPECT_FALSE(Parent->AttachToComponent(Child, FAttachmentTransformRules::KeepRelativeTransform));
    EXPECT_FALSE(Parent->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform));
    EXPECT_TRUE(Log.Contains("it would be attached to itself"));
    EXPECT_EQ(Parent->GetAttachParent(), nullptr);
}

TEST_F(FAttachmentTest, FreeingAParentUnhooksItsChildren)
{
    Child->SetupAttachment(Parent);
    auto* OtherActor = World->SpawnActor<AActor>();
    // Owned by another actor, so it outlives the parent it is attached to.
    auto* Foreign = NewObject<USceneComponent>(OtherActor);
    Foreign->AttachToComponent(Child, FAttachmentTransformRules::KeepRelativeTransform);

    Actor->Destroy();
    CollectGarbage();
    EXPECT_EQ(Foreign->GetAttachParent(), nullptr);
    // While attached it sat at the parent's (100, 0, 0). With the link gone, only its own zero
    // relative location is left.
    ExpectNear(Foreign->GetComponentLocation(), FVector(0.f, 0.f, 0.f));
}

TEST_F(FWorldTest, ActorWithoutRootSitsAtTheOrigin)
{
    auto* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), FTransform(FVector(5.f, 6.f, 7.f)));
    // Without a root there is nothing to hold a location: the spawn transform has no effect and
    // the move reports failure.
    EXPECT_FALSE(Actor->SetActorLocation(FVector(1.f, 2.f, 3.f)));
    EXPECT_EQ(Actor->GetActorLocation(), FVector::ZeroVector());
    EXPECT_EQ(Actor->GetActorScale3D(), FVector::OneVector());

    auto* Root = NewObject<USceneComponent>(Actor);
    Actor->SetRootComponent(Root);
    EXPECT_TRUE(Actor->SetActorLocation(FVector(1.f, 2.f, 3.f)));
    Actor->SetActorScale3D(FVector(3.f, 3.f, 3.f));
    EXPECT_EQ(Actor->GetActorTransform(),
              FTransform(FRotator(), FVector(1.f, 2.f, 3.f), FVector(3.f, 3.f, 3.f)));

    // A destroyed root stops placing the actor once it is freed.
    Root->DestroyComponent();
    CollectGarbage();
    EXPECT_EQ(Actor->GetRootComponent(), nullptr);
    EXPECT_TRUE(Actor->GetComponents().empty());
}
