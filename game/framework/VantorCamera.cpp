#include "game/framework/VantorCamera.h"

#include "world/CameraComponent.h"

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
