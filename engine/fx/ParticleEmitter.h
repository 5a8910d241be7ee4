#pragma once

#include "core/Class.h"
#include "core/MathTypes.h"
#include "core/Name.h"
#include "fx/FloatInterval.h"

class UTexture2D;

// One emitter of a particle system: sprites that leave the system's location in the plane of the
// screen (X to the right, Z up), fly, fall and fade. Sizes, speeds and gravity are in world units.
struct FParticleEmitter
{
    DECLARE_STRUCT(FParticleEmitter)

    // Bounds an emitter's particles alive at once, so that a mistyped count cannot exhaust the memory or
    // the frame.
    static constexpr int32 MaxParticles = 1000;

    // The sprite every particle shows; without one the emitter shows nothing.
    UTexture2D* Texture = nullptr;
    // Particles made at once when the system starts.
    int32 BurstCount = 0;
    // Particles made per second while the emitter runs, for EmitterDuration seconds.
    float SpawnRate = 0.f;
    float EmitterDuration = 0.f;
    // Seconds each particle lives.
    FFloatInterval Lifetime{0.5f, 0.5f};
    // Speed along the direction, and the direction in degrees: 0 to the right, 90 up.
    FFloatInterval Speed;
    FFloatInterval Direction{0.f, 360.f};
    // Pulls particles down, in units per second squared.
    float Gravity = 0.f;
    // Edge length at birth; at death it is that times EndSizeScale, linearly in between.
    FFloatInterval Size{16.f, 16.f};
    float EndSizeScale = 1.f;
    // Colour at birth and at death, linearly in between, multiplied by the component's colour parameter
    // of this name when one is set.
    FLinearColor StartColor = FLinearColor::White();
    FLinearColor EndColor = FLinearColor::White();
    FName ColorParameter;

    // The most particles alive at once: the burst and a full lifetime of spawning, at most MaxParticles.
    int32 GetMaxParticles() const;
};
