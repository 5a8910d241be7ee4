/*
 * Steps the particles of one system from a seed. Start builds a state per emitter, reserves the
 * particle memory and makes the bursts; Tick ages and moves the living, then spawns new ones;
 * IsComplete tells when nothing is left to show or make. Emitter states are matched to the asset's
 * emitters by index, so that list must keep its length and order while the system plays. The asset
 * is resolved anew in each Tick, because it can go away in the middle.
 */
#include "fx/ParticleSimulation.h"

#include "fx/FXSystemAsset.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void FParticleSimulation::Start(const UFXSystemAsset* InSystem, uint32 Seed)
{
    System = InSystem;
    Random.Initialize(Seed);
    Time = 0.f;
    bStarted = true;
    Particles.clear();
    Emitters.clear();
    if (InSystem == nullptr)
    {
        return;
    }
    size_t Capacity = 0;
    for (const FParticleEmitter& Emitter : InSystem->Emitters)
    {
        Emitters.push_back({0.f, 0, Emitter.GetMaxParticles()});
        Capacity += static_cast<size_t>(Emitters.back().MaxAlive);
    }
    // Every particle the system can have at once, so that stepping it never allocates.
    Particles.reserve(Capacity);
    // The bursts wait until every emitter has its state and the memory is reserved, as
    // SpawnParticles needs both.
    for (size_t Index = 0; Index < Emitters.size(); ++Index)
    {
        SpawnParticles(static_cast<int32>(Index), InSystem->Emitters[Index].BurstCount);
    }
}

void FParticleSimulation::Stop()
{
    Particles.clear();
    Emitters.clear();
    bStarted = false;
}

void FParticleSimulation::SpawnParticles(int32 EmitterIndex, int32 Count)
{
    const FParticleEmitter& Emitter = System->Emitters[static_cast<size_t>(EmitterIndex)];
    FEmitterState& State = Emitters[static_cast<size_t>(EmitterIndex)];
    // At the emitter's limit the rest of Count is dropped, not saved for later.
    for (int32 Made = 0; Made < Count && State.Alive < State.MaxAlive; ++Made)
    {
        // Always the same draws in the same order, so that one seed gives one picture.
        FParticle Particle;
        Particle.Emitter = EmitterIndex;
        Particle.Lifetime = Emitter.Lifetime.Random(Random);
        const float Speed = Emitter.Speed.Random(Random);
        const float Radians = Emitter.Direction.Random(Random) * (std::numbers::pi_v<float> / 180.f);
        Particle.Velocity = FVector2D(std::cos(Radians), std::sin(Radians)) * Speed;
        Particle.Size = Emitter.Size.Random(Random);
        Particles.push_back(Particle);
        ++State.Alive;
    }
}

void FParticleSimulation::Tick(float DeltaTime)
{
    const UFXSystemAsset* Asset = System.Get();
    if (!bStarted || Asset == nullptr)
    {
        // With the asset gone there is nothing to read gravity or rates from; IsComplete then
        // reports a started system as done.
        Particles.clear();
        return;
    }
    std::erase_if(Particles,
                  [&](FParticle& Particle)
                  {
                      Particle.Age += DeltaTime;
                      if (Particle.Age >= Particle.Lifetime)
                      {
                          // Giving the place back here lets the spawning below fill it in the same
                          // tick.
                          --Emitters[static_cast<size_t>(Particle.Emitter)].Alive;
                          return true;
                      }
                      // Y is up in the particle plane, so gravity lowers it. Velocity changes
                      // before position, so this step's fall already shows.
                      Particle.Velocity.Y -=
                          Asset->Emitters[static_cast<size_t>(Particle.Emitter)].Gravity * DeltaTime;
                      Particle.Position = Particle.Position + Particle.Velocity * DeltaTime;
                      return false;
                  });
    // Spawning follows the movement, so new particles are first aged and moved in the next tick.
    for (size_t Index = 0; Index < Emitters.size(); ++Index)
    {
        const FParticleEmitter& Emitter = Asset->Emitters[Index];
        // The part of this step in which the emitter still runs: at Time 0.9 with a step of 0.2
        // and a duration of 1 it is 0.1. Past the end it is negative and the emitter is skipped.
        const float Spawning = std::min(Time + DeltaTime, Emitter.EmitterDuration) - Time;
        if (Spawning <= 0.f || Emitter.SpawnRate <= 0.f)
        {
            continue;
        }
        FEmitterState& State = Emitters[Index];
        State.SpawnDebt += Emitter.SpawnRate * Spawning;
        // Only whole particles are made and the fraction is carried over, so the rate holds at any
        // frame length: 10 per second in steps of 0.25 s gives 2.5, so 2 are made and 0.5 is kept,
        // then 3.0, so 3 are made.
        const auto Whole = static_cast<int32>(State.SpawnDebt);
        State.SpawnDebt -= static_cast<float>(Whole);
        SpawnParticles(static_cast<int32>(Index), Whole);
    }
    // Advanced last, since the loop above needs the time at which the step began.
    Time += DeltaTime;
}

bool FParticleSimulation::IsComplete() const
{
    const UFXSystemAsset* Asset = System.Get();
    if (!bStarted)
    {
        // A simulation not yet started, or stopped, does not count as complete.
        return false;
    }
    if (Asset == nullptr || !Particles.empty())
    {
        // True for a lost asset, so that its owner can retire; false while particles still live.
        return Asset == nullptr;
    }
    // An emitter without a rate has only its burst and is done once that has died. A system with
    // no emitters is complete at once.
    return std::ranges::all_of(Asset->Emitters, [this](const FParticleEmitter& Emitter)
                               { return Emitter.SpawnRate <= 0.f || Time >= Emitter.EmitterDuration; });
}
