#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "game/board/FigureGrid.h"
#include "game/data/MatchComponentData.h"
#include "game/rules/BoardIdle.h"
#include "game/rules/Flow_Match.h"
#include "game/rules/MatchComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/scene/Game.h"
#include "runtime/Engine.h"
#include "support/AllocationCounter.h"
#include "world/World.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{
// One seed, so that every run fills the same board and plays the same game.
constexpr uint32 Seed = 20261226;
// A game that never ends stops here: ten minutes of play at 64 frames a second.
constexpr int32 FrameCap = 64 * 600;

FFlow_Match* MatchFlowOf(UWorld& World)
{
    FFlow_Match* Flow = nullptr;
    World.ForEachActor<AGame>([&Flow](AGame* Game) { Flow = dynamic_cast<FFlow_Match*>(Game->GetFlow()); });
    return Flow;
}

// The player: while the board is idle, the first exchange of two neighbouring figures, in the board's
// order, that the rules accept starts as a swap. Whether one started.
bool PlayFirstLegalSwap(FFlow_Match& Flow)
{
    FSwapComponent* Swap = Flow.SwapComponent.get();
    const UMatchComponentData* MatchData =
        Flow.MatchComponent != nullptr ? Flow.MatchComponent->Data.Get() : nullptr;
    if (Swap == nullptr || MatchData == nullptr || Flow.FigureGrid == nullptr ||
        !IsBoardIdle(Swap, Flow.DestroyComponent.get(), Flow.FallingComponent.get()))
    {
        return false;
    }
    const FFigureMap& Figures = Flow.FigureGrid->Figures;
    for (const auto& [Figure, Cell] : Figures)
    {
        for (const FIntPoint Neighbour : {FIntPoint{Cell.X + 1, Cell.Y}, FIntPoint{Cell.X, Cell.Y + 1}})
        {
            AFigure* Other = FFigureGrid::GetFigureAt(Neighbour, Figures);
            if (Other != nullptr && Swap->CanSwap(Figure, Other, MatchData->GetMatchValue()))
            {
                Swap->StartSwap(Figure, Other);
                return true;
            }
        }
    }
    return false;
}

double Percentile(const std::vector<double>& Sorted, double Fraction)
{
    const auto Index = static_cast<size_t>(Fraction * static_cast<double>(Sorted.size() - 1));
    return Sorted[Index];
}

double Sum(const std::vector<double>& Values)
{
    double Total = 0.;
    for (const double Value : Values)
    {
        Total += Value;
    }
    return Total;
}

// What one game measured: per frame, the world tick the engine timed and the whole headless frame.
struct FGameTimes
{
    std::vector<double> WorldTickMicroseconds;
    std::vector<double> FrameMicroseconds;
    int32 Swaps = 0;
    std::uint64_t Allocations = 0;
    int32 AllocatingFrames = 0;
};

// A whole game of the default level, played by the scripted player until the game over pauses the world
// or the frame cap. The player's search is left out of the times and of the allocations.
void RuleFrameDuringPlay(benchmark::State& State)
{
    SetVerboseLogging(false);
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    FGameTimes Game;
    for (auto _ : State)
    {
        FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f),
                       {Project / "content", Project / "config", Seed});
        if (!Engine.Start() || MatchFlowOf(*Engine.GetWorld()) == nullptr)
        {
            State.SkipWithError("the default level did not start a match");
            return;
        }
        Game = {};
        Game.WorldTickMicroseconds.reserve(FrameCap);
        Game.FrameMicroseconds.reserve(FrameCap);
        while (static_cast<int32>(Game.FrameMicroseconds.size()) < FrameCap && !Engine.GetWorld()->IsPaused())
        {
            if (FFlow_Match* Flow = MatchFlowOf(*Engine.GetWorld()))
            {
                Game.Swaps += PlayFirstLegalSwap(*Flow) ? 1 : 0;
            }
            const std::uint64_t AllocationsBefore = AllocationCounter::Count();
            const auto Start = std::chrono::steady_clock::now();
            Engine.Tick();
            const std::chrono::duration<double, std::micro> Took = std::chrono::steady_clock::now() - Start;
            const std::uint64_t Allocations = AllocationCounter::Count() - AllocationsBefore;
            Game.Allocations += Allocations;
            Game.AllocatingFrames += Allocations > 0 ? 1 : 0;
            Game.FrameMicroseconds.push_back(Took.count());
            Game.WorldTickMicroseconds.push_back(
                std::chrono::duration<double, std::micro>(Engine.GetLastWorldTickTime()).count());
        }
    }
    const auto Frames = static_cast<double>(Game.FrameMicroseconds.size());
    std::sort(Game.WorldTickMicroseconds.begin(), Game.WorldTickMicroseconds.end());
    State.counters["frames"] = Frames;
    // Shows that the game was played, not only watched.
    State.counters["swaps"] = Game.Swaps;
    State.counters["world_median_us"] = Percentile(Game.WorldTickMicroseconds, 0.5);
    State.counters["world_p99_us"] = Percentile(Game.WorldTickMicroseconds, 0.99);
    State.counters["frames_per_s"] = Frames / (Sum(Game.FrameMicroseconds) * 1e-6);
    if (AllocationCounter::IsCounting())
    {
        State.counters["allocs_per_frame"] = static_cast<double>(Game.Allocations) / Frames;
        State.counters["allocating_frames"] = Game.AllocatingFrames;
    }
}
BENCHMARK(RuleFrameDuringPlay)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
