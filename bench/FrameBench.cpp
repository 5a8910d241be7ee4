#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "runtime/Engine.h"
#include "runtime/FrameBuilder.h"
#include "support/AllocationCounter.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

namespace
{
// The project's own level, started once for all benchmarks of this program.
FEngine& DefaultLevel()
{
    static FEngine* Engine = []
    {
        SetVerboseLogging(false);
        const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
        auto* Started = new FEngine(std::make_unique<FHeadlessBackend>(1.f / 64.f),
                                    {Project / "content", Project / "config"});
        Started->Start();
        return Started;
    }();
    return *Engine;
}

// The allocations per iteration of the loop that started when the count was Before: the counter "allocs".
void ReportAllocations(benchmark::State& State, std::uint64_t Before)
{
    if (AllocationCounter::IsCounting())
    {
        State.counters["allocs"] = benchmark::Counter(
            static_cast<double>(AllocationCounter::Count() - Before), benchmark::Counter::kAvgIterations);
    }
}

void EngineTick(benchmark::State& State)
{
    FEngine& Engine = DefaultLevel();
    const std::uint64_t Before = AllocationCounter::Count();
    for (auto _ : State)
    {
        Engine.Tick();
    }
    ReportAllocations(State, Before);
}
BENCHMARK(EngineTick);

void BuildFrame(benchmark::State& State)
{
    FEngine& Engine = DefaultLevel();
    // Two frames first, as in steady play: the first sizes the lists, the second keeps the strings of the
    // first for the third.
    FFrameBuilder Builder;
    for (int Frame = 0; Frame < 2; ++Frame)
    {
        Builder.Build(Engine.GetWorld(), {1920, 1080});
    }
    size_t Quads = 0;
    const std::uint64_t Before = AllocationCounter::Count();
    for (auto _ : State)
    {
        Quads = Builder.Build(Engine.GetWorld(), {1920, 1080}).Quads.size();
        benchmark::DoNotOptimize(Quads);
    }
    ReportAllocations(State, Before);
    State.counters["quads"] = static_cast<double>(Quads);
}
BENCHMARK(BuildFrame);

void PointerTrace(benchmark::State& State)
{
    FEngine& Engine = DefaultLevel();
    const APlayerController* Player = Engine.GetWorld()->GetFirstPlayerController();
    for (auto _ : State)
    {
        FVector Origin;
        FVector Direction;
        benchmark::DoNotOptimize(Player->DeprojectScreenPositionToWorld(960.f, 540.f, Origin, Direction));
    }
}
BENCHMARK(PointerTrace);
} // namespace

BENCHMARK_MAIN();
