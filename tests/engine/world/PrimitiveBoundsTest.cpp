#include "WorldTestSupport.h"

#include "core/Log.h"
#include "world/BoxComponent.h"

namespace
{
// A primitive without a size of its own.
class UTestEmptyPrimitive : public UPrimitiveComponent
{
    DECLARE_CLASS(UTestEmptyPrimitive, UPrimitiveComponent)
};

class FBoundsTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        Actor = World->SpawnActor<AActor>();
        Root = NewObject<USceneComponent>(Actor, nullptr, "Root");
        Actor->SetRootComponent(Root);
    }

    UBoxComponent* AddBox(const FVector& Location, const FVector& Extent)
    {
        auto* Box = NewObject<UBoxComponent>(Actor);
        Box->SetupAttachment(Root);
        Box->SetRelativeLocation(Location);
        Box->SetBoxExtent(Extent);
        return Box;
    }

    AActor* Actor = nullptr;
    USceneComponent* Root = nullptr;
};
} // namespace

IMPLEMENT_CLASS(UTestEmptyPrimitive, "/Script/Tests.TestEmptyPrimitive")
void UTestEmptyPrimitive::DescribeClass(TClassBuilder<UTestEmptyPrimitive>&) {}

TEST_F(FBoundsTest, BoxBoundsFollowItsTransformAndExtent)
{
    UBoxComponent* Box = AddBox(FVector(100.f, 0.f, 0.f), FVector(10.f, 20.f, 30.f));
    EXPECT_EQ(Box->GetClass()->GetPathName(), "/Script/Engine.BoxComponent");
    ExpectNear(Box->GetBoundsOrigin(), FVector(100.f, 0.f, 0.f));
    ExpectNear(Box->GetBoundsExtent(), FVector(10.f, 20.f, 30.f));

    // Stretched three times along its X, then turned a quarter: its X runs along the world's Y.
    Box->SetRelativeScale3D(FVector(3.f, 1.f, 1.f));
    Box->SetRelativeRotation(FRotator(0.f, 90.f, 0.f));
    ExpectNear(Box->GetScaledBoxExtent(), FVector(30.f, 20.f, 30.f));
    ExpectNear(Box->GetUnscaledBoxExtent(), FVector(10.f, 20.f, 30.f));
    ExpectNear(Box->GetBoundsExtent(), FVector(20.f, 30.f, 30.f));
    // An eighth of a turn: each world axis takes both half-sizes at cos 45.
    Box->SetRelativeScale3D(FVector(1.f, 1.f, 1.f));
    Box->SetRelativeRotation(FRotator(0.f, 45.f, 0.f));
    ExpectNear(Box->GetBoundsExtent(), FVector(21.2132f, 21.2132f, 30.f));

    // Moving the parent moves the cached bounds; so does a new extent. A mirrored scale is still a box.
    Root->SetWorldLocation(FVector(0.f, 500.f, 0.f));
    ExpectNear(Box->GetBoundsOrigin(), FVector(100.f, 500.f, 0.f));
    Box->SetRelativeRotation(FRotator());
    Box->SetRelativeScale3D(FVector(-2.f, 1.f, 1.f));
    Box->SetBoxExtent(FVector(5.f, 5.f, 5.f));
    ExpectNear(Box->GetBoundsExtent(), FVector(10.f, 5.f, 5.f));
    ExpectNear(Box->GetScaledBoxExtent(), FVector(10.f, 5.f, 5.f));
}

TEST_F(FBoundsTest, ActorBoundsUniteItsPrimitives)
{
    FVector Origin(1.f, 1.f, 1.f);
    FVector Extent(1.f, 1.f, 1.f);
    // Without primitives, and with one that has no size, the bounds are zero.
    auto* Empty = NewObject<UTestEmptyPrimitive>(Actor);
    Empty->SetupAttachment(Root);
    Empty->SetRelativeLocation(FVector(-5000.f, 0.f, 0.f));
    Actor->GetActorBounds(false, Origin, Extent);
    EXPECT_EQ(Origin, FVector::ZeroVector());
    EXPECT_EQ(Extent, FVector::ZeroVector());
    ExpectNear(Empty->GetBoundsOrigin(), FVector(-5000.f, 0.f, 0.f));

    UBoxComponent* Colliding = AddBox(FVector(-100.f, 0.f, 0.f), FVector(10.f, 10.f, 10.f));
    Colliding->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    UBoxComponent* Picture = AddBox(FVector(200.f, 0.f, 40.f), FVector(10.f, 10.f, 10.f));
    Picture->SetCollisionProfileName("NoCollision");
    EXPECT_EQ(Picture->GetCollisionEnabled(), ECollisionEnabled::NoCollision);

    Actor->GetActorBounds(false, Origin, Extent);
    ExpectNear(Origin, FVector(50.f, 0.f, 20.f));
    ExpectNear(Extent, FVector(160.f, 10.f, 30.f));
    Actor->GetActorBounds(true, Origin, Extent);
    ExpectNear(Origin, FVector(-100.f, 0.f, 0.f));
    ExpectNear(Extent, FVector(10.f, 10.f, 10.f));

    // A destroyed component no longer counts.
    Colliding->DestroyComponent();
    Actor->GetActorBounds(true, Origin, Extent);
    EXPECT_EQ(Extent, FVector::ZeroVector());
}
