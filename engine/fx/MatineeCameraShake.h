#pragma once

#include "fx/Oscillator.h"
#include "world/CameraShakeBase.h"

// A camera shake that oscillates the view's location and rotation for OscillationDuration seconds,
// fading in over OscillationBlendInTime and out over OscillationBlendOutTime (linearly), scaled by the
// strength it was started at. Content derives its shakes from it and sets these defaults.
class UMatineeCameraShake : public UCameraShakeBase
{
    DECLARE_CLASS(UMatineeCameraShake, UCameraShakeBase)
public:
    // A duration of 0 or less shakes nothing: the game never stops a shake, so none may run forever.
    float OscillationDuration = 1.f;
    float OscillationBlendInTime = 0.1f;
    float OscillationBlendOutTime = 0.2f;
    FVOscillator LocOscillation;
    FROscillator RotOscillation;

    void StartShake(float Scale) override;
    void UpdateAndApplyShake(float DeltaTime, FMinimalViewInfo& InOutView) override;
    bool IsFinished() const override { return Time >= OscillationDuration; }

private:
    // How much of the waves shows at the current time: the blends and the scale together.
    float GetWeight() const;

    float Time = 0.f;
};
