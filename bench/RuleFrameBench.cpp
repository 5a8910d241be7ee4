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

// A whole game of the default level, played by the scripted player until the game over pauses the world
// or the frame cap: each headless frame timed on its own, the player's search left out of the times.
void RuleFrameDuringPlay(benchmark::State& State)
{
    SetVerboseLogging(false);
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    std::vector<double> FrameMicroseconds;
    FrameMicroseconds.reserve(FrameCap);
    int32 Swaps = 0;
    for (auto _ : State)
    {
        FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f),
                       {Project / "content", Project / "config", Seed});
        if (!Engine.Start() || MatchFlowOf(*Engine.GetWorld()) == nullptr)
        {
            State.SkipWithError("the default level did not start a match");
            return;
        }
        FrameMicroseconds.clear();
        Swaps = 0;
        while (static_cast<int32>(FrameMicroseconds.size()) < FrameCap && !Engine.GetWorld()->IsPaused())
        {
            if (FFlow_Match* Flow = MatchFlowOf(*Engine.GetWorld()))
            {
                Swaps += PlayFirstLegalSwap(*Flow) ? 1 : 0;
            }
            const auto Start = std::chrono::steady_clock::now();
            Engine.Tick();
            const std::chrono::duration<double, std::micro> Took = std::chrono::steady_clock::now() - Start;
            FrameMicroseconds.push_back(Took.count());
        }
    }
    double Total = 0.;
    for (const double Time : FrameMicroseconds)
    {
        Total += Time;
    }
    std::sort(FrameMicroseconds.begin(), FrameMicroseconds.end());
    State.counters["frames"] = static_cast<double>(FrameMicroseconds.size());
    // Shows that the game was played, not only watched.
    State.counters["swaps"] = Swaps;
    State.counters["median_us"] = Percentile(FrameMicroseconds, 0.5);
    State.counters["p99_us"] = Percentile(FrameMicroseconds, 0.99);
    State.counters["frames_per_s"] = static_cast<double>(FrameMicroseconds.size()) / (Total * 1e-6);
}
BENCHMARK(RuleFrameDuringPlay)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
