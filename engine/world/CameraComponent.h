#pragma once

#include "world/MinimalViewInfo.h"
#include "world/SceneComponent.h"

// A point of view: the player controller looks through the first camera component of its view target.
class UCameraComponent : public USceneComponent
{
    DECLARE_CLASS(UCameraComponent, USceneComponent)

public:
    ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;
    float OrthoWidth = 512.f;
    float AspectRatio = 1.777778f;
    bool bConstrainAspectRatio = true;
    float FieldOfView = 90.f;

    void SetProjectionMode(ECameraProjectionMode::Type NewMode) { ProjectionMode = NewMode; }
    void SetOrthoWidth(float NewOrthoWidth) { OrthoWidth = NewOrthoWidth; }
    void SetConstraintAspectRatio(bool bInConstrainAspectRatio)
    {
        bConstrainAspectRatio = bInConstrainAspectRatio;
    }

    // The view from the component's world transform.
    virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& OutView) const;
};
