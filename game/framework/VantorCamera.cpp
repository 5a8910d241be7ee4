/*
 * Makes this camera the player's view and sizes its orthographic width from the screen resolution.
 * Beginning play takes over the view, fits it and subscribes to viewport resizes, and each resize
 * repeats the fit. The subscription ends before the base ends play.
 */
#include "game/framework/VantorCamera.h"

#include "world/CameraComponent.h"
#include "world/GameUserSettings.h"
#include "world/GameplayStatics.h"
#include "world/LocalPlayer.h"
#include "world/PlayerController.h"

#include <algorithm>

IMPLEMENT_CLASS(AVantorCamera, "/Script/Vantor.VantorCamera")
void AVantorCamera::DescribeClass(TClassBuilder<AVantorCamera>& Class)
{
    Class.Property<&AVantorCamera::DesiredHeight>("DesiredHeight", CPF_EditAnywhere);
    Class.Property<&AVantorCamera::DesiredWidth>("DesiredWidth", CPF_EditAnywhere);
}

AVantorCamera::AVantorCamera()
{
    PrimaryActorTick.bCanEverTick = false;
    UCameraComponent* View = GetCameraComponent();
    View->SetProjectionMode(ECameraProjectionMode::Orthographic);
    View->SetOrthoWidth(1920.f);
    // Unconstrained, so the view takes the window's own shape instead of adding bars to keep a
    // fixed one.
    View->SetConstraintAspectRatio(false);
}

void AVantorCamera::BeginPlay()
{
    if (APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0))
    {
        // A blend time of 0 switches at once, so the view is already this camera's when the width
        // is fitted.
        Player->SetViewTargetWithBlend(this, 0.f);
        if (IsValid(Player->GetLocalPlayer()))
        {
            FitViewToResolution();
            // The resolution follows the window: a resized window sizes the view again.
            ViewportResized.Subscribe(this, &AVantorCamera::OnViewportResized);
        }
    }
    // Last, unlike other actors: the view is set up before anything begins play through the base.
    Super::BeginPlay();
}

void AVantorCamera::EndPlay(EEndPlayReason::Type Reason)
{
    ViewportResized.Reset();
    Super::EndPlay(Reason);
}

void AVantorCamera::FitViewToResolution()
{
    const FIntPoint Resolution = UGameUserSettings::GetGameUserSettings()->GetScreenResolution();
    if (Resolution.X == 0 || Resolution.Y == 0)
    {
        return;
    }
    // At height 1080, a 1920x1080 screen gives width 1920. A tall 720x1280 screen gives 607.5; if
    // DesiredWidth is 1000, the width becomes 1000 and about 1778 units of height show.
    const float Width = static_cast<float>(Resolution.X) * DesiredHeight / static_cast<float>(Resolution.Y);
    GetCameraComponent()->SetOrthoWidth(std::max(Width, DesiredWidth));
}

void AVantorCamera::OnViewportResized(FIntPoint)
{
    FitViewToResolution();
}
