/*
 * Plays a test shake through UGameplayStatics::PlayWorldCameraShake and checks what it does to the
 * player's camera view. The strength follows from the distance between the view and the epicenter
 * and reaches the shake through StartShake, which logs it. World ticks then run the updates that
 * shift the view. The fixture puts the camera at the origin, so a view location read in a test is
 * the shake offset itself.
 */
#include "WorldTestSupport.h"

#include "world/CameraActor.h"
#include "world/CameraShakeBase.h"
#include "world/FeedbackRequests.h"
#include "world/GameplayStatics.h"
#include "world/MinimalViewInfo.h"
#include "world/PlayerController.h"

namespace
{
// Moves the view Scale × 10 units along X and rolls it Scale degrees, for four updates.
class UStepShake : public UCameraShakeBase
{
    DECLARE_CLASS(UStepShake, UCameraShakeBase)
public:
    void UpdateAndApplyShake(float, FMinimalViewInfo& InOutView) override
    {
        // The count rises before the check, so updates 1 to 4 move the view and the fifth finishes
        // the shake and leaves the view alone.
        ++Updates;
        if (!IsFinished())
        {
            InOutView.Location += FVector(10.f, 0.f, 0.f) * GetShakeScale();
            InOutView.Rotation.Roll += GetShakeScale();
        }
    }
    bool IsFinished() const override { return Updates > 4; }

    // Static because a test never holds the shake that the call creates; it outlives each test,
    // hence the clearing in SetUp.
    static inline std::vector<float> StartedScales;
    void StartShake(float Scale) override
    {
        UCameraShakeBase::StartShake(Scale);
        StartedScales.push_back(Scale);
    }

private:
    int32 Updates = 0;
};

// A power of two, so adding up steps gives no rounding error.
constexpr float Step = 1.f / 64.f;
} // namespace

IMPLEMENT_CLASS(UStepShake, "/Script/Tests.StepShake")
void UStepShake::DescribeClass(TClassBuilder<UStepShake>&) {}

// A player looking from the origin along -Y, as the game's camera looks at the board.
class CameraShakeTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        UStepShake::StartedScales.clear();
        // The game mode setup creates the player controller, so it has to run before the
        // controller is fetched below.
        World->InitializeSubsystems();
        World->SetupGameMode(nullptr);
        World->BeginPlay();
        Player = World->GetFirstPlayerController();
        Camera = World->SpawnActor<ACameraActor>(ACameraActor::StaticClass(),
                                                 FTransform(FRotator(0.f, -90.f, 0.f), FVector()));
        Player->SetViewTargetWithBlend(Camera);
    }

    APlayerController* Player = nullptr;
    ACameraActor* Camera = nullptr;
};

TEST_F(CameraShakeTest, TheShakeScaleFallsOffWithTheViewsDistanceFromTheEpicenter)
{
    struct FCase
    {
        float Distance;
        float InnerRadius;
        float OuterRadius;
        float Falloff;
        float Scale;
    };
    // Between the radii the scale is (1 - (Distance - Inner) / (Outer - Inner)) ^ Falloff. For 800
    // with radii 600 to 1000 that is 1 - 200 / 400 = 0.5; for 500 of 1000 with falloff 2 it is 0.5
    // squared, 0.25. Inside the inner radius it is 1, from the outer radius on 0.
    const FCase Cases[] = {
        {0.f, 0.f, 1000.f, 1.f, 1.f},     {500.f, 0.f, 1000.f, 1.f, 0.5f},   {500.f, 0.f, 1000.f, 2.f, 0.25f},
        {500.f, 600.f, 1000.f, 1.f, 1.f}, {800.f, 600.f, 1000.f, 1.f, 0.5f}, {1000.f, 0.f, 1000.f, 1.f, 0.f},
        {1500.f, 0.f, 1000.f, 1.f, 0.f},
    };
    for (const FCase& Case : Cases)
    {
        UStepShake::StartedScales.clear();
        UGameplayStatics::PlayWorldCameraShake(Player, UStepShake::StaticClass(),
                                               FVector(0.f, 0.f, Case.Distance), Case.InnerRadius,
                                               Case.OuterRadius, Case.Falloff);
        // A scale of 0 starts no shake at all, so the list stays empty instead of holding a 0.
        const std::vector<float> Expected =
            Case.Scale > 0.f ? std::vector<float>{Case.Scale} : std::vector<float>{};
        EXPECT_EQ(UStepShake::StartedScales, Expected)
            << Case.Distance << " from the epicenter, radii " << Case.InnerRadius << " to "
            << Case.OuterRadius << ", falloff " << Case.Falloff;
    }
    EXPECT_EQ(World->GetSubsystem<UFeedbackRequests>()->GetCameraShakes().size(), std::size(Cases))
        << "every request is recorded, also those too far to shake";
}

TEST_F(CameraShakeTest, RunningShakesMoveTheViewStandStillWhilePausedAndEnd)
{
    // The first shake has scale 1, the second, 500 of 1000 units away, 0.5: 10 + 5 = 15 units and
    // 1 + 0.5 = 1.5 degrees.
    UGameplayStatics::PlayWorldCameraShake(Player, UStepShake::StaticClass(), FVector(), 0.f, 1000.f);
    UGameplayStatics::PlayWorldCameraShake(Player, UStepShake::StaticClass(), FVector(0.f, 0.f, 500.f), 0.f,
                                           1000.f);
    World->Tick(Step);
    // Both add up.
    ExpectNear(Player->GetCameraView().Location, FVector(15.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(Player->GetCameraView().Rotation.Roll, 1.5f);

    World->SetPaused(true);
    World->Tick(Step * 100.f);
    ExpectNear(Player->GetCameraView().Location, FVector(15.f, 0.f, 0.f));
    ExpectNear(Player->GetCameraShakes().GetLocationOffset(), FVector(15.f, 0.f, 0.f));
    World->SetPaused(false);

    // Collected while the shakes still run, since the pointers are needed to check them after they
    // have finished.
    std::vector<UCameraShakeBase*> Shakes;
    for (UObject* Inner : Player->GetInnerObjects())
    {
        if (auto* Shake = Cast<UCameraShakeBase>(Inner))
        {
            Shakes.push_back(Shake);
        }
    }
    ASSERT_EQ(Shakes.size(), 2u);
    // One update ran before the pause; four more make the fifth, which finishes both shakes.
    for (int32 Frame = 0; Frame < 4; ++Frame)
    {
        World->Tick(Step);
    }
    ExpectNear(Player->GetCameraView().Location, FVector());
    EXPECT_EQ(Player->GetCameraView().Rotation, FRotator(0.f, -90.f, 0.f));
    EXPECT_TRUE(Shakes[0]->IsPendingKill() && Shakes[1]->IsPendingKill()) << "finished shakes are let go";
}

TEST_F(CameraShakeTest, AShakeWithoutAClassIsRecordedAndPlaysNothing)
{
    // At distance 0 the scale would be 1, so only the missing class can keep the view still.
    UGameplayStatics::PlayWorldCameraShake(Player, nullptr, FVector(), 0.f, 1000.f);
    World->Tick(Step);
    EXPECT_EQ(World->GetSubsystem<UFeedbackRequests>()->GetCameraShakes().size(), 1u);
    ExpectNear(Player->GetCameraView().Location, FVector());
}
