#pragma once

#include "core/MathTypes.h"
#include "core/RandomStream.h"
#include "core/WeakObjectPtr.h"
#include "fx/FXSystemAsset.h"

#include <vector>

// One live particle. Its place is an offset from the system's location in the plane of the screen: X to
// the right, Y up (the world's Z).
struct FParticle
{
    FVector2D Position;
    FVector2D Velocity;
    float Age = 0.f;
    float Lifetime = 0.f;
    float Size = 0.f;
    // Into the system's emitters.
    int32 Emitter = 0;

    // From 0 at birth to 1 at death.
    float GetLifeFraction() const { return Lifetime > 0.f ? Age / Lifetime : 1.f; }
};

// The particles of one playing system, stepped frame by frame. The draws come from a generator of its own,
// seeded when the system starts, so that the same seed shows the same particles in every run. Its memory
// is kept from one start to the next, so that a pooled system plays again without allocating.
class FParticleSimulation
{
public:
    // Starts System from its beginning: the emitters' bursts are made at once.
    void Start(const UFXSystemAsset* System, uint32 Seed);
    // Ends at once, without particles.
    void Stop();
    // Ages, moves and ends the particles, then makes those the emitters' rates ask for.
    void Tick(float DeltaTime);
    // Started, and every emitter has made all its particles and all of them have died. A system whose
    // asset is gone is complete.
    bool IsComplete() const;

    const UFXSystemAsset* GetSystem() const { return System.Get(); }
    const std::vector<FParticle>& GetParticles() const { return Particles; }

private:
    struct FEmitterState
    {
        // Particles owed by the rate that do not make a whole one yet.
        float SpawnDebt = 0.f;
        int32 Alive = 0;
        int32 MaxAlive = 0;
    };

    void SpawnParticles(int32 EmitterIndex, int32 Count);

    TWeakObjectPtr<const UFXSystemAsset> System;
    FRandomStream Random;
    std::vector<FEmitterState> Emitters;
    std::vector<FParticle> Particles;
    float Time = 0.f;
    bool bStarted = false;
};
