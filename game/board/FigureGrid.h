#pragma once

#include "core/Math.h"
#include "core/MathTypes.h"
#include "core/MulticastDelegate.h"
#include "core/OrderedMap.h"
#include "core/WeakObjectPtr.h"

#include <vector>

class AActor;
class AFigure;
class FGrid;
class UFigureData;
class UFigureSetData;
class UFlowData_Match;

using FFigureMap = TOrderedMap<AFigure*, FIntPoint>;

// Which figure stands on which cell. It answers the rules' questions about cells and areas, makes figure
// actors or reuses pooled ones, and fills the board without ready-made runs. The world owns the actors;
// a figure is on the board (in Figures) or in the pool, never both.
class FFigureGrid
{
public:
    // Owner is the world context the figures are spawned in and owned by.
    FFigureGrid(UFigureSetData* FigureSetData, AActor* Owner);
    // Unbinds the figures' debug effect from the debug grid's switch.
    ~FFigureGrid();
    FFigureGrid(const FFigureGrid&) = delete;
    FFigureGrid& operator=(const FFigureGrid&) = delete;

    // The first figure on Cell in Map's order; Map may be a copy in which a rule simulates a swap.
    static AFigure* GetFigureAt(FIntPoint Cell, const FFigureMap& Map);
    bool IsOnBoard(const AFigure* Figure) const { return Figures.Contains(const_cast<AFigure*>(Figure)); }

    std::vector<AFigure*> GetFiguresInSquare(AFigure* Figure, int32 Radius) const;
    std::vector<AFigure*> GetFiguresInSquareNoCorners(AFigure* Figure, int32 Radius) const;
    std::vector<AFigure*> GetFiguresInCross(FIntPoint Cell, int32 Radius) const;
    std::vector<AFigure*> GetFiguresInCrossAround(AFigure* Figure, int32 Radius) const;

    // Places a figure of Kind on Cell: the most recently pooled actor, or a new one of the kind's class.
    // Null, with the pool untouched, for no kind or a kind whose class is not a figure.
    AFigure* SpawnFigure(UFigureData* Kind, FIntPoint Cell, const FVector& Location);
    // Takes a figure off the board into the pool; the caller has already hidden it and cleared its state.
    void ReturnToPool(AFigure* Figure);

    // Shows (or hides) every board figure's debug effect with its cell, in the board's order.
    void SetDebugEffectOnFigures(bool bEnabled);

    // Fills every free cell of the board with a kind drawn by weight that makes no run of MatchValue.
    static void FillInitial(const FGrid* Grid, FFigureGrid* FigureGrid, const UFlowData_Match* FlowData);

    FFigureMap Figures;
    TWeakObjectPtr<UFigureSetData> FigureSetData;
    TWeakObjectPtr<AActor> Owner;
    TMulticastDelegate<AFigure*> FigureSpawnedEvent;
    std::vector<AFigure*> Pool;
    // The figures' debug effect follows the debug grid's switch: bound by the start of play, it ends with
    // the grid.
    FScopedDelegateHandle DebugGridHandle;

private:
    template <class FVisit> std::vector<AFigure*> Collect(FVisit&& VisitCells, const AFigure* Excluded) const;
    bool IsIdle(const AFigure* Figure) const;
    // The square leaves out the figure at its centre cell, or (bExcludeGiven) the given figure.
    std::vector<AFigure*> SquareAround(AFigure* Figure, int32 Radius, bool bWithCorners,
                                       bool bExcludeGiven) const;
    UFigureData* DrawKindWithoutRun(FIntPoint Cell, int32 MatchValue) const;
};

// A key drawn with the chance of its weight over the sum of weights; one draw of the random source.
// Null for an empty map.
template <class K> const K* GetRandomByWeight(const TOrderedMap<K, float>& Weights)
{
    if (Weights.IsEmpty())
    {
        return nullptr;
    }
    float Sum = 0.f;
    for (const auto& [Key, Weight] : Weights)
    {
        Sum += Weight;
    }
    const float Roll = static_cast<float>(FMath::Rand() & 0x7FFF) * (1.f / 32767.f) * Sum;
    float Running = 0.f;
    for (const auto& [Key, Weight] : Weights)
    {
        Running += Weight;
        if (Roll <= Running)
        {
            return &Key;
        }
    }
    return &Weights.begin()->Key;
}
