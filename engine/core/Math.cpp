#include "core/Math.h"

#include <cstdlib>

namespace
{
std::function<int32()>& RandomSource()
{
    static std::function<int32()> Source;
    return Source;
}

// rand() has one state for the whole process, so its seed is one for the whole process too.
std::optional<uint32>& RandSeed()
{
    static std::optional<uint32> Seed;
    return Seed;
}
} // namespace

int32 FMath::Rand()
{
    const std::function<int32()>& Source = RandomSource();
    return Source ? Source() : std::rand();
}

void FMath::SeedRand(uint32 Seed)
{
    std::srand(Seed);
    RandSeed() = Seed;
}

std::optional<uint32> FMath::GetRandSeed()
{
    return RandSeed();
}

FScopedRandomSource::FScopedRandomSource(std::function<int32()> Source) : Previous(std::move(RandomSource()))
{
    RandomSource() = std::move(Source);
}

FScopedRandomSource::~FScopedRandomSource()
{
    RandomSource() = std::move(Previous);
}
