/*
 * Moves and turns a camera view by sine waves whose strength follows a fade-in and a fade-out.
 * StartShake rewinds the clock, and UpdateAndApplyShake advances it each frame and adds the
 * weighted waves to the view it is given. Once the duration is reached the view is left untouched.
 */
#include "fx/MatineeCameraShake.h"

#include "world/MinimalViewInfo.h"

#include <algorithm>

IMPLEMENT_CLASS(UMatineeCameraShake, "/Script/Engine.MatineeCameraShake")
void UMatineeCameraShake::DescribeClass(TClassBuilder<UMatineeCameraShake>& Class)
{
    Class.Property<&UMatineeCameraShake::OscillationDuration>("OscillationDuration");
    Class.Property<&UMatineeCameraShake::OscillationBlendInTime>("OscillationBlendInTime");
    Class.Property<&UMatineeCameraShake::OscillationBlendOutTime>("OscillationBlendOutTime");
    Class.Property<&UMatineeCameraShake::LocOscillation>("LocOscillation");
    Class.Property<&UMatineeCameraShake::RotOscillation>("RotOscillation");
}

void UMatineeCameraShake::StartShake(float Scale)
{
    UCameraShakeBase::StartShake(Scale);
    Time = 0.f;
}

float UMatineeCameraShake::GetWeight() const
{
    float Weight = GetShakeScale();
    // A blend time of 0 never enters this branch, so there is no division by zero.
    if (Time < OscillationBlendInTime)
    {
        Weight *= Time / OscillationBlendInTime;
    }
    const float Remaining = OscillationDuration - Time;
    // With the default times the weight is half the scale at 0.05 s (0.05 / 0.1) and again at 0.9
    // s (0.1 / 0.2). In a shake shorter than its two blends together both factors apply at once.
    if (Remaining < OscillationBlendOutTime)
    {
        Weight *= Remaining / OscillationBlendOutTime;
    }
    return std::max(Weight, 0.f);
}

void UMatineeCameraShake::UpdateAndApplyShake(float DeltaTime, FMinimalViewInfo& InOutView)
{
    Time += DeltaTime;
    if (IsFinished())
    {
        return;
    }
    const float Weight = GetWeight();
    const FVector LocalOffset(LocOscillation.X.Evaluate(Time), LocOscillation.Y.Evaluate(Time),
                              LocOscillation.Z.Evaluate(Time));
    // The offset is in camera axes, so it is turned into the world by the view's rotation before
    // the shake alters that rotation below.
    InOutView.Location += InOutView.Rotation.RotateVector(LocalOffset * Weight);
    const FRotator RotationOffset(RotOscillation.Pitch.Evaluate(Time), RotOscillation.Yaw.Evaluate(Time),
                                  RotOscillation.Roll.Evaluate(Time));
    InOutView.Rotation = InOutView.Rotation + RotationOffset * Weight;
}
