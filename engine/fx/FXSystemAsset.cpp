/*
 * Corrects the numbers of a particle system asset once it is loaded, so that the simulation can
 * work with bounded counts, times and sizes. PostLoad walks the emitters and sends their fields
 * through two helpers: Limit clamps a single value and Order swaps a reversed range. Both change
 * the emitter in place and log only when they had to change something.
 */
#include "fx/FXSystemAsset.h"

#include "core/Log.h"

#include <algorithm>
#include <utility>

namespace
{
// Brings Value into [Min, Max], with a warning naming what it is.
template <class T> void Limit(T& Value, T Min, T Max, const UObject& Asset, size_t Emitter, const char* Name)
{
    const T Limited = std::clamp(Value, Min, Max);
    if (Limited != Value)
    {
        LogWarning("Particles", "'{}': Emitters[{}].{} {} is out of range; {} is used", Asset.GetPathName(),
                   Emitter, Name, Value, Limited);
        Value = Limited;
    }
}

// Equal ends are left alone, since a range of one value is valid.
void Order(FFloatInterval& Range, const UObject& Asset, size_t Emitter, const char* Name)
{
    if (Range.Min > Range.Max)
    {
        LogWarning("Particles", "'{}': Emitters[{}].{} has Min above Max; they are swapped",
                   Asset.GetPathName(), Emitter, Name);
        std::swap(Range.Min, Range.Max);
    }
}
} // namespace

IMPLEMENT_CLASS_FLAGS(UFXSystemAsset, "/Script/Engine.FXSystemAsset", CLASS_Abstract)
void UFXSystemAsset::DescribeClass(TClassBuilder<UFXSystemAsset>& Class)
{
    Class.Property<&UFXSystemAsset::Emitters>("Emitters");
}

void UFXSystemAsset::PostLoad()
{
    constexpr int32 MaxCount = FParticleEmitter::MaxParticles;
    // A rate at this limit makes as many particles in one second as an emitter may have alive at
    // once.
    constexpr float MaxRate = static_cast<float>(MaxCount);
    constexpr float MaxSeconds = 60.f;
    constexpr float MaxSize = 10000.f;
    for (size_t Index = 0; Index < Emitters.size(); ++Index)
    {
        FParticleEmitter& Emitter = Emitters[Index];
        Limit(Emitter.BurstCount, 0, MaxCount, *this, Index, "BurstCount");
        Limit(Emitter.SpawnRate, 0.f, MaxRate, *this, Index, "SpawnRate");
        Limit(Emitter.EmitterDuration, 0.f, MaxSeconds, *this, Index, "EmitterDuration");
        // Both ends are clamped before they are ordered, so the swap works on values already in
        // range: a Lifetime of 90 to 2 becomes 60 to 2, then 2 to 60.
        Limit(Emitter.Lifetime.Min, 0.f, MaxSeconds, *this, Index, "Lifetime.Min");
        Limit(Emitter.Lifetime.Max, 0.f, MaxSeconds, *this, Index, "Lifetime.Max");
        Order(Emitter.Lifetime, *this, Index, "Lifetime");
        // Speed and Direction are only ordered, not clamped, so negative speeds and angles beyond
        // a full turn stay as written.
        Order(Emitter.Speed, *this, Index, "Speed");
        Order(Emitter.Direction, *this, Index, "Direction");
        Limit(Emitter.Size.Min, 0.f, MaxSize, *this, Index, "Size.Min");
        Limit(Emitter.Size.Max, 0.f, MaxSize, *this, Index, "Size.Max");
        Order(Emitter.Size, *this, Index, "Size");
        Limit(Emitter.EndSizeScale, 0.f, 100.f, *this, Index, "EndSizeScale");
    }
}
