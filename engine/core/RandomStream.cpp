#include "core/RandomStream.h"

float FRandomStream::GetFraction()
{
    // A linear congruential step (Numerical Recipes' constants); the top 24 bits fill a float's mantissa
    // exactly, so the result never rounds up to 1.
    Seed = Seed * 1664525u + 1013904223u;
    return static_cast<float>(Seed >> 8) * (1.f / 16777216.f);
}
