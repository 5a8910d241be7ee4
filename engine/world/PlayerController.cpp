#include "world/PlayerController.h"

#include "world/CameraComponent.h"

IMPLEMENT_CLASS(APlayerController, "/Script/Engine.PlayerController")
void APlayerController::DescribeClass(TClassBuilder<APlayerController>&) {}

APlayerController::APlayerController()
{
    PrimaryActorTick.bTickEvenWhenPaused = true;
}

void APlayerController::SetViewTargetWithBlend(AActor* NewViewTarget, float, EViewTargetBlendFunction, float,
                                               bool)
{
    ViewTarget = NewViewTarget;
    // So that a projection made right after (in the same start of play) already sees the new view.
    UpdateCamera(0.f);
}

AActor* APlayerController::GetViewTarget() const
{
    AActor* Target = ViewTarget.Get();
    return Target != nullptr ? Target : const_cast<APlayerController*>(this);
}

void APlayerController::UpdateCamera(float DeltaTime)
{
    const AActor* Target = GetViewTarget();
    FMinimalViewInfo View;
    if (const auto* Camera = Target->FindComponentByClass<UCameraComponent>())
    {
        Camera->GetCameraView(DeltaTime, View);
    }
    else
    {
        View.Location = Target->GetActorLocation();
        View.Rotation = Target->GetActorRotation();
    }
    CameraView = View;
}
