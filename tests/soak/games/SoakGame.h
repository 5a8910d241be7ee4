#pragma once

#include "SoakSetup.h"

#include "core/CoreTypes.h"

#include <filesystem>
#include <optional>
#include <string>

// The first invariant a game broke: where and how, and the world as it stood then.
struct FSoakViolation
{
    int64 Frame = 0;
    std::string Invariant;
    std::string Detail;
    // The world-state report (docs/world-state.md) of that frame.
    std::string State;
    // The last lines the game logged.
    std::string Log;
};

struct FSoakGameResult
{
    int64 Frames = 0;
    // The score shown on the end screen: the player did play.
    int32 FinalScore = 0;
    // Game time from the end of the countdown to the end screen, and the bound it must keep.
    float Settle = 0.f;
    float SettleBound = 0.f;
    std::optional<FSoakViolation> Violation;
};

// Plays one whole game headless with the real engine and content: the random player plays the level
// until its end screen, presses "play again" and plays on until the new level has begun. The invariants
// are checked after every frame; the game stops at the first broken one.
FSoakGameResult PlaySoakGame(const FSoakSetup& Setup, const std::filesystem::path& ContentDir,
                             const std::filesystem::path& ConfigDir);
