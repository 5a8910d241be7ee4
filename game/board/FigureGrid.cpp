/*
 * Keeps the figures of a match board in a map from figure to cell and answers questions about
 * areas by looking up each cell in it. The square and cross queries produce cells, and Collect
 * turns them into idle figures, leaving one out. FillInitial walks the grid, picks a kind for each
 * cell that is not blocked and has SpawnFigure place it, so each pick sees the figures placed
 * before it. A figure leaves the map through ReturnToPool, and SpawnFigure takes it from the pool
 * again before it makes a new actor.
 */
#include "game/board/FigureGrid.h"

#include "core/Log.h"
#include "game/board/Grid.h"
#include "game/data/Figure.h"
#include "game/data/FigureData.h"
#include "game/data/FigureSetData.h"
#include "game/data/FlowData_Match.h"
#include "game/data/MatchComponentData.h"
#include "game/data/SceneHelpers.h"
#include "world/World.h"

#include <algorithm>

namespace
{
// A cell that keeps drawing kinds that make a run gets this many draws before the kinds are tried in order.
constexpr int32 MaxDrawsPerCell = 32;
} // namespace

FFigureGrid::FFigureGrid(UFigureSetData* InFigureSetData, AActor* InOwner)
    : FigureSetData(InFigureSetData), Owner(InOwner)
{
}

FFigureGrid::~FFigureGrid() = default;

// The map is keyed by figure, so a lookup by cell walks it from the start; an empty cell or one
// off the board gives null.
AFigure* FFigureGrid::GetFigureAt(FIntPoint Cell, const FFigureMap& Map)
{
    for (const auto& [Figure, FigureCell] : Map)
    {
        if (FigureCell == Cell)
        {
            return Figure;
        }
    }
    return nullptr;
}

// A figure that is falling, has fallen or is being swapped counts as absent for the area queries,
// though it still occupies its cell in the map.
bool FFigureGrid::IsIdle(const AFigure* Figure) const
{
    return IsValid(Figure) && !Figure->GetFalling() && !Figure->GetFallenState() && !Figure->GetSwapping();
}

// Results follow the order in which VisitCells produces the cells. Cells off the board may be
// visited, as they hold no figure. A cell visited twice would list its figure twice, so the caller
// has to avoid that or exclude the figure.
template <class FVisit>
std::vector<AFigure*> FFigureGrid::Collect(FVisit&& VisitCells, const AFigure* Excluded) const
{
    std::vector<AFigure*> Found;
    VisitCells(
        [&](FIntPoint Cell)
        {
            AFigure* Figure = GetFigureAt(Cell, Figures);
            if (Figure != nullptr && Figure != Excluded && IsIdle(Figure))
            {
                Found.push_back(Figure);
            }
        });
    return Found;
}

std::vector<AFigure*> FFigureGrid::SquareAround(AFigure* Figure, int32 Radius, bool bWithCorners,
                                                bool bExcludeGiven) const
{
    // A figure that is not on the board has no centre cell, so the result is empty.
    const FIntPoint* Centre = Figures.Find(Figure);
    if (Centre == nullptr || Radius <= 0)
    {
        return {};
    }
    const FIntPoint C = *Centre;
    return Collect(
        [&](auto&& Visit)
        {
            for (int32 X = C.X - Radius; X <= C.X + Radius; ++X)
            {
                for (int32 Y = C.Y - Radius; Y <= C.Y + Radius; ++Y)
                {
                    // Only a cell at full distance on both axes is a corner. Radius 1 without
                    // corners leaves 5 of 9 cells, and radius 2 leaves 21 of 25.
                    if (bWithCorners || FMath::Abs(X - C.X) != Radius || FMath::Abs(Y - C.Y) != Radius)
                    {
                        Visit(FIntPoint(X, Y));
                    }
                }
            }
        },
        bExcludeGiven ? Figure : GetFigureAt(C, Figures));
}

std::vector<AFigure*> FFigureGrid::GetFiguresInSquare(AFigure* Figure, int32 Radius) const
{
    return SquareAround(Figure, Radius, true, false);
}

// Excludes the given figure itself rather than whichever is found on its cell. The two differ only
// while two figures share the centre cell: if the other comes first in the map, it can be part of
// the result.
std::vector<AFigure*> FFigureGrid::GetFiguresInSquareNoCorners(AFigure* Figure, int32 Radius) const
{
    return SquareAround(Figure, Radius, false, true);
}

std::vector<AFigure*> FFigureGrid::GetFiguresInCross(FIntPoint Cell, int32 Radius) const
{
    if (Radius <= 0)
    {
        return {};
    }
    // Both arms pass through the centre cell, so it is visited twice; excluding the figure found
    // there keeps the result free of duplicates.
    return Collect(
        [&](auto&& Visit)
        {
            for (int32 X = Cell.X - Radius; X <= Cell.X + Radius; ++X)
            {
                Visit(FIntPoint(X, Cell.Y));
            }
            for (int32 Y = Cell.Y - Radius; Y <= Cell.Y + Radius; ++Y)
            {
                Visit(FIntPoint(Cell.X, Y));
            }
        },
        GetFigureAt(Cell, Figures));
}

std::vector<AFigure*> FFigureGrid::GetFiguresInCrossAround(AFigure* Figure, int32 Radius) const
{
    const FIntPoint* Centre = Figures.Find(Figure);
    return Centre != nullptr ? GetFiguresInCross(*Centre, Radius) : std::vector<AFigure*>();
}

// The owner and the kind's class are checked before the pool is touched, so a refused call changes
// nothing.
AFigure* FFigureGrid::SpawnFigure(UFigureData* Kind, FIntPoint Cell, const FVector& Location)
{
    AActor* Context = Owner.Get();
    UClass* FigureClass = Kind != nullptr ? Kind->GetFigureClass().Get() : nullptr;
    if (Context == nullptr || FigureClass == nullptr || !FigureClass->IsChildOf(AFigure::StaticClass()))
    {
        return nullptr;
    }
    AFigure* Figure = nullptr;
    if (!Pool.empty())
    {
        Figure = Pool.back();
        // Off the pool before it goes on the board, which keeps a figure from being in both.
        std::erase(Pool, Figure);
        Figure->SetActorLocation(Location);
        Figure->SetActorRotation(FRotator());
        ApplySceneLayer(Figure, ESceneLayer::Figure);
    }
    else
    {
        FActorSpawnParameters Parameters;
        Parameters.Owner = Context;
        Figure = Context->GetWorld()->SpawnActor<AFigure>(FigureClass, FTransform(Location), Parameters);
        if (Figure == nullptr)
        {
            return nullptr;
        }
        ApplySceneLayer(Figure, ESceneLayer::Figure);
        // Sent for new actors only, not for reused ones. At this point the figure has not been set
        // up from its kind and is not yet in Figures, so a listener can't look up its cell.
        FigureSpawnedEvent.Broadcast(Figure);
    }
    Figure->SetupFromData(Kind);
    Figures.Add(Figure, Cell);
    return Figure;
}

void FFigureGrid::ReturnToPool(AFigure* Figure)
{
    // Remove also serves as the test: a figure that is not on the board, such as one returned
    // twice, is ignored and can't enter the pool a second time.
    if (Figure == nullptr || !Figures.Remove(Figure))
    {
        return;
    }
    Figure->OnEnterPool();
    Pool.push_back(Figure);
}

void FFigureGrid::SetDebugEffectOnFigures(bool bEnabled)
{
    for (const auto& [Figure, Cell] : Figures)
    {
        Figure->EnableDebugEffect(bEnabled, Cell);
    }
}

// Draws by weight until a kind completes no run at Cell, then falls back to trying the kinds in
// order. Null when there is no figure set, the set is empty or every kind would make a run; the
// cell then stays empty.
UFigureData* FFigureGrid::DrawKindWithoutRun(FIntPoint Cell, int32 MatchValue) const
{
    const UFigureSetData* Set = FigureSetData.Get();
    if (Set == nullptr)
    {
        return nullptr;
    }
    // True when the MatchValue - 1 cells before this one along Step all hold Kind. For cell (4,
    // 2), step (1, 0) and a match value of 3 these are (3, 2) and (2, 2). An empty cell or another
    // kind breaks the run. Only smaller columns and rows are looked at, so the check relies on
    // those cells being filled first.
    auto RunsWith = [&](const UFigureData* Kind, FIntPoint Step)
    {
        for (int32 Distance = 1; Distance < MatchValue; ++Distance)
        {
            const AFigure* Neighbour =
                GetFigureAt(Cell - FIntPoint(Step.X * Distance, Step.Y * Distance), Figures);
            if (!IsValid(Neighbour) || Neighbour->GetData() != Kind)
            {
                return false;
            }
        }
        return true;
    };
    auto Accepts = [&](const UFigureData* Kind) {
        // With a match value of 1 or less RunsWith has no neighbour to test and returns true,
        // which would reject every kind.
        return MatchValue <= 1 || (!RunsWith(Kind, {1, 0}) && !RunsWith(Kind, {0, 1}));
    };
    for (int32 Draw = 0; Draw < MaxDrawsPerCell; ++Draw)
    {
        UFigureData* const* Kind = GetRandomByWeight(Set->GetFigures());
        // A null draw means the set is empty, so further draws are pointless.
        if (Kind == nullptr || Accepts(*Kind))
        {
            return Kind != nullptr ? *Kind : nullptr;
        }
    }
    // A figure set with too few kinds can make every draw a run; take the first kind that fits, if any.
    for (const auto& [Kind, Weight] : Set->GetFigures())
    {
        if (Accepts(Kind))
        {
            return Kind;
        }
    }
    return nullptr;
}

void FFigureGrid::FillInitial(const FGrid* Grid, FFigureGrid* FigureGrid, const UFlowData_Match* FlowData)
{
    if (Grid == nullptr || FigureGrid == nullptr || FlowData == nullptr ||
        FlowData->GetMatchData() == nullptr)
    {
        return;
    }
    const int32 MatchValue = FlowData->GetMatchData()->GetMatchValue();
    const TOrderedMap<FIntPoint, FGridCell> Cells = Grid->GetCells();
    for (const auto& [Cell, Value] : Cells)
    {
        if (Value.State == ECellState::Blocked)
        {
            continue;
        }
        UFigureData* Kind = nullptr;
        // Too close to the upper left corner for a run to end here, so a plain draw will do. With
        // a match value of 3 this holds for (1, 1), which has one cell on its left and one above,
        // but not for (2, 0), which could end a row of three.
        if (Cell.X < MatchValue - 1 && Cell.Y < MatchValue - 1)
        {
            const UFigureSetData* Set = FigureGrid->FigureSetData.Get();
            UFigureData* const* Drawn = Set != nullptr ? GetRandomByWeight(Set->GetFigures()) : nullptr;
            Kind = Drawn != nullptr ? *Drawn : nullptr;
        }
        else
        {
            Kind = FigureGrid->DrawKindWithoutRun(Cell, MatchValue);
        }
        if (Kind != nullptr)
        {
            FigureGrid->SpawnFigure(Kind, Cell, Value.Location);
        }
    }
}
