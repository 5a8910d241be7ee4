#include "game/framework/VantorCamera.h"

#include "world/CameraComponent.h"
#include "world/GameUserSettings.h"
#include "world/LocalPlayer.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"

IMPLEMENT_CLASS(AVantorCamera, "/Script/Vantor.VantorCamera")
void AVantorCamera::DescribeClass(TClassBuilder<AVantorCamera>& Class)
{
    Class.Property<&AVantorCamera::DesiredHeight>("DesiredHeight", CPF_EditAnywhere);
}

AVantorCamera::AVantorCamera()
{
    PrimaryActorTick.bCanEverTick = false;
    UCameraComponent* View = GetCameraComponent();
    View->SetProjectionMode(ECameraProjectionMode::Orthographic);
    View->SetOrthoWidth(1920.f);
    View->SetConstraintAspectRatio(false);
}

void AVantorCamera::BeginPlay()
{
    if (APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0))
    {
        Player->SetViewTargetWithBlend(this, 0.f);
        const FIntPoint Resolution = UGameUserSettings::GetGameUserSettings()->GetScreenResolution();
        if (IsValid(Player->GetLocalPlayer()) && Resolution.X != 0 && Resolution.Y != 0)
        {
            GetCameraComponent()->SetOrthoWidth(static_cast<float>(Resolution.X) * DesiredHeight /
                                                static_cast<float>(Resolution.Y));
        }
    }
    // Last, unlike other actors: the view is set up before anything begins play through the base.
    Super::BeginPlay();
}
