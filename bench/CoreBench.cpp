#include "core/MathTypes.h"
#include "core/MulticastDelegate.h"
#include "core/Name.h"
#include "core/OrderedMap.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Rule events fan out to one listener or to a handful of components every frame.
void BM_MulticastBroadcast(benchmark::State& State)
{
    TMulticastDelegate<int32> Delegate;
    int64 Sum = 0;
    for (int64 Index = 0; Index < State.range(0); ++Index)
    {
        Delegate.AddLambda([&Sum](int32 Value) { Sum += Value; });
    }
    for (auto _ : State)
    {
        Delegate.Broadcast(1);
    }
    benchmark::DoNotOptimize(Sum);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_MulticastBroadcast)->Arg(1)->Arg(16);

// An 8x8 board keyed by cell, the shape of the figure grid's lookups.
void BM_OrderedMapFindCell(benchmark::State& State)
{
    constexpr int32 Side = 8;
    TOrderedMap<FIntPoint, int32> Cells;
    std::vector<FIntPoint> Keys;
    for (int32 Y = 0; Y < Side; ++Y)
    {
        for (int32 X = 0; X < Side; ++X)
        {
            Keys.emplace_back(X, Y);
            Cells.Add(Keys.back(), X + Y * Side);
        }
    }
    for (auto _ : State)
    {
        for (const FIntPoint& Key : Keys)
        {
            benchmark::DoNotOptimize(Cells.Find(Key));
        }
    }
    State.SetItemsProcessed(State.iterations() * static_cast<int64>(Keys.size()));
}
BENCHMARK(BM_OrderedMapFindCell);

// Making a name from text copies and folds the text and looks it up twice; comparing two names compares
// one integer. The pair shows why hot paths keep FName values instead of rebuilding them from strings.
void BM_NameFromExistingText(benchmark::State& State)
{
    // Interned up front, so the loop measures the lookup of a name that exists.
    const FName Existing("FigureKind");
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(FName("FigureKind"));
    }
}
BENCHMARK(BM_NameFromExistingText);

void BM_NameCompare(benchmark::State& State)
{
    FName Left("FigureKind");
    FName Right("figurekind");
    for (auto _ : State)
    {
        // Keeps the compiler from folding the comparison out of the loop.
        benchmark::DoNotOptimize(Left);
        benchmark::DoNotOptimize(Right);
        benchmark::DoNotOptimize(Left == Right);
    }
}
BENCHMARK(BM_NameCompare);
} // namespace

BENCHMARK_MAIN();
