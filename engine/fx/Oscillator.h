#pragma once

#include "core/Class.h"

// A sine wave: Amplitude times the sine of Frequency full turns a second, starting at 0.
struct FFOscillator
{
    DECLARE_STRUCT(FFOscillator)

    float Amplitude = 0.f;
    // In oscillations per second.
    float Frequency = 0.f;

    float Evaluate(float Time) const;
};

// One wave per axis of a location offset, in the camera's own axes: X forward, Y right, Z up.
struct FVOscillator
{
    DECLARE_STRUCT(FVOscillator)

    FFOscillator X;
    FFOscillator Y;
    FFOscillator Z;
};

// One wave per angle of a rotation offset, in degrees. Roll turns the picture about the view's centre.
struct FROscillator
{
    DECLARE_STRUCT(FROscillator)

    FFOscillator Pitch;
    FFOscillator Yaw;
    FFOscillator Roll;
};
