#include "core/Math.h"

#include <cstdlib>

namespace
{
std::function<int32()>& RandomSource()
{
    static std::function<int32()> Source;
    return Source;
}
} // namespace

int32 FMath::Rand()
{
    const std::function<int32()>& Source = RandomSource();
    return Source ? Source() : std::rand();
}

FScopedRandomSource::FScopedRandomSource(std::function<int32()> Source) : Previous(std::move(RandomSource()))
{
    RandomSource() = std::move(Source);
}

FScopedRandomSource::~FScopedRandomSource()
{
    RandomSource() = std::move(Previous);
}
