#pragma once

#include "core/CoreTypes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

struct FMath
{
    // The C library's rand(); the game never seeds it. Tests replace the source with FScopedRandomSource.
    static int32 Rand();
    // Seeds rand() and keeps the seed, so that a run can be reported and played again. The engine does it
    // once as it starts; the game never does.
    static void SeedRand(uint32 Seed);
    // The seed SeedRand last gave; nothing while rand() runs on the C library's own start.
    static std::optional<uint32> GetRandSeed();
    // Rand() scaled to [0, 1] from its low 15 bits, which every C library provides.
    static float FRand() { return static_cast<float>(Rand() & 0x7FFF) / 32767.f; }

    template <class T> static constexpr T Clamp(T V, T Lo, T Hi) { return V < Lo ? Lo : (V > Hi ? Hi : V); }
    template <class T> static constexpr T Abs(T V) { return V < T(0) ? -V : V; }
    template <class T> static constexpr T Min(T A, T B) { return A < B ? A : B; }
    template <class T> static constexpr T Max(T A, T B) { return A < B ? B : A; }
    static int32 TruncToInt(float V) { return static_cast<int32>(V); }
    static int32 RoundToInt(float V) { return static_cast<int32>(std::floor(V + 0.5f)); }
};

// Replaces FMath::Rand's source while it lives (tests script the random draws with it).
class FScopedRandomSource
{
public:
    explicit FScopedRandomSource(std::function<int32()> Source);
    ~FScopedRandomSource();
    FScopedRandomSource(const FScopedRandomSource&) = delete;
    FScopedRandomSource& operator=(const FScopedRandomSource&) = delete;

private:
    std::function<int32()> Previous;
};
