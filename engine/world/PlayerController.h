#pragma once

#include "world/Actor.h"
#include "world/MinimalViewInfo.h"

class ULocalPlayer;

enum EViewTargetBlendFunction
{
    VTBlend_Linear,
    VTBlend_Cubic,
    VTBlend_EaseIn,
    VTBlend_EaseOut,
    VTBlend_EaseInOut,
};

// The player's presence in the world: it owns the point of view (the view target's camera) and ticks
// while the game is paused.
class APlayerController : public AActor
{
    DECLARE_CLASS(APlayerController, AActor)

public:
    APlayerController();

    // Views through NewViewTarget from now on; the view is updated at once. Blending is not supported:
    // the switch is immediate whatever the blend settings.
    void SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime = 0.f,
                                EViewTargetBlendFunction BlendFunc = VTBlend_Cubic, float BlendExp = 2.f,
                                bool bLockOutgoing = false);
    // The view target, or this controller when it has none or it is gone.
    AActor* GetViewTarget() const;

    // Run by the world every frame, after the tickable objects: takes the view of the view target's
    // first camera component, or the target's own transform when it has none.
    void UpdateCamera(float DeltaTime);
    const FMinimalViewInfo& GetCameraView() const { return CameraView; }

    ULocalPlayer* GetLocalPlayer() const { return LocalPlayer; }
    void SetPlayer(ULocalPlayer* InLocalPlayer) { LocalPlayer = InLocalPlayer; }

private:
    TWeakObjectPtr<AActor> ViewTarget;
    FMinimalViewInfo CameraView;
    ULocalPlayer* LocalPlayer = nullptr;
};
