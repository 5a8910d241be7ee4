#include "SoakSetup.h"

#include "core/Format.h"

namespace
{
// SplitMix64's finaliser: neighbouring indices give unrelated seeds, so every bit of a game's seed is as
// good as any other for choosing its modes.
uint64 Mix(uint64 Value)
{
    Value += 0x9E3779B97F4A7C15ull;
    Value = (Value ^ (Value >> 30)) * 0xBF58476D1CE4E5B9ull;
    Value = (Value ^ (Value >> 27)) * 0x94D049BB133111EBull;
    return Value ^ (Value >> 31);
}
} // namespace

FSoakSetup FSoakSetup::FromSeed(uint32 Seed)
{
    FSoakSetup Setup;
    Setup.Seed = Seed;
    const uint64 Modes = Mix(Seed);
    Setup.Board = (Modes & 1u) != 0 ? EBoard::Shaped : EBoard::Default;
    Setup.FrameStep = (Modes & 2u) != 0 ? 0.1f : 1.f / 64.f;
    Setup.bPausesMidCascade = (Modes & 4u) != 0;
    return Setup;
}

uint32 FSoakSetup::GameSeed(uint64 RunSeed, uint64 Index)
{
    return static_cast<uint32>(Mix(Mix(RunSeed) + Index));
}

std::string FSoakSetup::Describe() const
{
    return Format("board {}, step {} s, {}", Board == EBoard::Shaped ? "shaped" : "default",
                  FrameStep == 0.1f ? "0.1" : "1/64",
                  bPausesMidCascade ? "pauses mid-cascade" : "no pauses mid-cascade");
}
