// The soak of whole games: a seeded random player plays full levels headless with the real engine and
// content, and every frame is checked against the invariants of the match (GameInvariants.h).
//
//     soak_games [--games N] [--run-seed R] [--jobs J --job K]   plays games K, K + J, ... below N of run R
//     soak_games --seed S                                        plays the one game that seed S names
//
// Without --run-seed the run seed comes from the clock. Every violation prints the game's seed, the frame,
// the invariant and the world's state; --seed with that seed plays the game again, frame for frame. The
// last line sums up: "soak: G games, F frames, V violations, P points, longest settle T s (bound B s)",
// the points being the final scores added up. The exit
// code is 1 when a game broke an invariant and 2 for a bad command line. tools/game-soak.sh runs one
// process a core.

#include "SoakContent.h"
#include "SoakGame.h"
#include "SoakSetup.h"

#include "core/Log.h"
#include "core/Object.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace
{
struct FOptions
{
    uint64 Games = 200;
    uint64 RunSeed = 0;
    uint64 Jobs = 1;
    uint64 Job = 0;
    std::optional<uint32> Seed;
};

std::optional<uint64> ParseNumber(const std::string& Text)
{
    try
    {
        size_t Used = 0;
        const unsigned long long Value = std::stoull(Text, &Used);
        return Used == Text.size() && Text[0] != '-' ? std::optional<uint64>(Value) : std::nullopt;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

std::optional<FOptions> ParseOptions(const std::vector<std::string>& Arguments, std::string& Error)
{
    FOptions Options;
    Options.RunSeed = static_cast<uint64>(std::chrono::system_clock::now().time_since_epoch().count());
    for (size_t Index = 0; Index < Arguments.size(); ++Index)
    {
        const std::string& Name = Arguments[Index];
        if (Index + 1 >= Arguments.size())
        {
            Error = Name + " takes a number";
            return std::nullopt;
        }
        const std::optional<uint64> Value = ParseNumber(Arguments[++Index]);
        if (!Value)
        {
            Error = Name + " takes a whole number, not '" + Arguments[Index] + "'";
            return std::nullopt;
        }
        if (Name == "--games")
        {
            Options.Games = *Value;
        }
        else if (Name == "--run-seed")
        {
            Options.RunSeed = *Value;
        }
        else if (Name == "--jobs" && *Value > 0)
        {
            Options.Jobs = *Value;
        }
        else if (Name == "--job")
        {
            Options.Job = *Value;
        }
        else if (Name == "--seed" && *Value <= 0xFFFFFFFFull)
        {
            Options.Seed = static_cast<uint32>(*Value);
        }
        else
        {
            Error = "unknown option or value out of range: " + Name + " " + Arguments[Index];
            return std::nullopt;
        }
    }
    if (Options.Job >= Options.Jobs)
    {
        Error = "--job must be below --jobs";
        return std::nullopt;
    }
    return Options;
}

void Report(const FSoakSetup& Setup, const FSoakViolation& Violation)
{
    std::printf("soak: VIOLATION in game %u (%s), frame %lld: %s: %s\n"
                "  replay: build/default/tests/soak_games --seed %u\n  last lines logged:\n%s  state: %s\n",
                Setup.Seed, Setup.Describe().c_str(), static_cast<long long>(Violation.Frame),
                Violation.Invariant.c_str(), Violation.Detail.c_str(), Setup.Seed, Violation.Log.c_str(),
                Violation.State.c_str());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    std::string Error;
    const std::optional<FOptions> Options =
        ParseOptions(std::vector<std::string>(argv + 1, argv + argc), Error);
    if (!Options)
    {
        std::fprintf(stderr, "soak_games: %s\n", Error.c_str());
        return 2;
    }
    SetVerboseLogging(false);
    std::vector<uint32> Seeds;
    if (Options->Seed)
    {
        Seeds.push_back(*Options->Seed);
    }
    else
    {
        std::printf("soak: run seed %llu\n", static_cast<unsigned long long>(Options->RunSeed));
        for (uint64 Index = Options->Job; Index < Options->Games; Index += Options->Jobs)
        {
            Seeds.push_back(FSoakSetup::GameSeed(Options->RunSeed, Index));
        }
    }
    FSoakContent Content;
    const std::filesystem::path Config(PELLMAR_SOURCE_DIR "/config");
    int64 Frames = 0;
    int32 Violations = 0;
    float LongestSettle = 0.f;
    float Bound = 0.f;
    int64 Points = 0;
    for (const uint32 Seed : Seeds)
    {
        const FSoakSetup Setup = FSoakSetup::FromSeed(Seed);
        const FSoakGameResult Result = PlaySoakGame(Setup, Content.For(Setup.Board), Config);
        Frames += Result.Frames;
        Points += Result.FinalScore;
        LongestSettle = std::max(LongestSettle, Result.Settle);
        Bound = std::max(Bound, Result.SettleBound);
        if (Result.Violation)
        {
            ++Violations;
            Report(Setup, *Result.Violation);
        }
    }
    DestroyAllObjects();
    std::printf(
        "soak: %zu games, %lld frames, %d violations, %lld points, longest settle %.2f s (bound %.2f s)\n",
        Seeds.size(), static_cast<long long>(Frames), Violations, static_cast<long long>(Points),
        LongestSettle, Bound);
    return Violations == 0 ? 0 : 1;
}
