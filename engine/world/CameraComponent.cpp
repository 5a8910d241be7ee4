/*
 * Exposes the camera's settings as editable properties and copies them, with the component's world
 * placement, into a view description on request.
 */
#include "world/CameraComponent.h"

IMPLEMENT_CLASS(UCameraComponent, "/Script/Engine.CameraComponent")
void UCameraComponent::DescribeClass(TClassBuilder<UCameraComponent>& Class)
{
    Class.Property<&UCameraComponent::ProjectionMode>("ProjectionMode", CPF_EditAnywhere);
    Class.Property<&UCameraComponent::OrthoWidth>("OrthoWidth", CPF_EditAnywhere);
    Class.Property<&UCameraComponent::AspectRatio>("AspectRatio", CPF_EditAnywhere);
    Class.Property<&UCameraComponent::bConstrainAspectRatio>("bConstrainAspectRatio", CPF_EditAnywhere);
    Class.Property<&UCameraComponent::FieldOfView>("FieldOfView", CPF_EditAnywhere);
}

void UCameraComponent::GetCameraView(float, FMinimalViewInfo& OutView) const
{
    // Only translation and rotation are taken from the transform; the component's scale does not
    // reach the view.
    const FTransform& World = GetComponentTransform();
    OutView.Location = World.Translation;
    OutView.Rotation = World.Rotation;
    // Field of view and ortho width are both copied whatever the mode, so the reader must choose
    // by ProjectionMode.
    OutView.FOV = FieldOfView;
    OutView.OrthoWidth = OrthoWidth;
    OutView.AspectRatio = AspectRatio;
    OutView.bConstrainAspectRatio = bConstrainAspectRatio;
    OutView.ProjectionMode = ProjectionMode;
}
