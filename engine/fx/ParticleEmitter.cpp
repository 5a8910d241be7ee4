/*
 * Describes an emitter's fields to the property system and works out how many of its particles
 * need room at once, a bound the simulation uses both to reserve memory and to limit spawning.
 */
#include "fx/ParticleEmitter.h"

#include "assets/Texture2D.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_STRUCT(FParticleEmitter, "ParticleEmitter")
void FParticleEmitter::DescribeStruct(TStructBuilder<FParticleEmitter>& Struct)
{
    Struct.Property<&FParticleEmitter::Texture>("Texture");
    Struct.Property<&FParticleEmitter::BurstCount>("BurstCount");
    Struct.Property<&FParticleEmitter::SpawnRate>("SpawnRate");
    Struct.Property<&FParticleEmitter::EmitterDuration>("EmitterDuration");
    Struct.Property<&FParticleEmitter::Lifetime>("Lifetime");
    Struct.Property<&FParticleEmitter::Speed>("Speed");
    Struct.Property<&FParticleEmitter::Direction>("Direction");
    Struct.Property<&FParticleEmitter::Gravity>("Gravity");
    Struct.Property<&FParticleEmitter::Size>("Size");
    Struct.Property<&FParticleEmitter::EndSizeScale>("EndSizeScale");
    Struct.Property<&FParticleEmitter::StartColor>("StartColor");
    Struct.Property<&FParticleEmitter::EndColor>("EndColor");
    Struct.Property<&FParticleEmitter::ColorParameter>("ColorParameter");
}

int32 FParticleEmitter::GetMaxParticles() const
{
    // A particle made more than one lifetime ago is dead, so only the shorter of the emitter's run
    // and the longest lifetime counts.
    const float Spawning = std::min(EmitterDuration, std::max(Lifetime.Min, Lifetime.Max));
    // A burst of 10 and a rate of 20 with a lifetime of 0.5 s in a 5 s run give 10 + 10 + 1 = 21.
    // The extra one leaves room for the fraction of a particle carried between frames.
    const float Count =
        static_cast<float>(std::max(BurstCount, 0)) + std::ceil(std::max(SpawnRate, 0.f) * Spawning) + 1.f;
    // Capped while still a float, so that a huge count never reaches the integer conversion.
    return static_cast<int32>(std::min(Count, static_cast<float>(MaxParticles)));
}
