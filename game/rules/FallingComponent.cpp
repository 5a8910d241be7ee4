#include "game/rules/FallingComponent.h"

#include "core/Math.h"
#include "game/board/FigureGrid.h"
#include "game/board/Grid.h"
#include "game/board/ScreenSpace.h"
#include "game/data/Figure.h"
#include "game/data/FigureFallingComponentData.h"
#include "game/data/FigureSetData.h"
#include "game/data/SoundThemeData.h"
#include "game/rules/ThemeSound.h"
#include "game/rules/TickDelayed.h"
#include "world/Actor.h"

#include <algorithm>
#include <cmath>

namespace
{
// Close enough to the target to count as there; float steps rarely end on it exactly.
constexpr float ArrivalTolerance = 0.0001f;

// The direction from From to To in the board's plane (X and Z), or none for points that coincide.
FVector PlaneDirection(const FVector& From, const FVector& To)
{
    const FVector Delta(To.X - From.X, 0.f, To.Z - From.Z);
    const float SquaredLength = Delta.X * Delta.X + Delta.Z * Delta.Z;
    if (SquaredLength == 1.f)
    {
        return Delta;
    }
    if (SquaredLength < 1e-8f)
    {
        return FVector();
    }
    const float Length = std::sqrt(SquaredLength);
    return FVector(Delta.X / Length, 0.f, Delta.Z / Length);
}

// Moves in the board's plane and keeps the figure's depth.
void MoveBy(AFigure* Figure, const FVector& Current, const FVector& Direction, float Distance)
{
    if (Figure->IsPendingKill())
    {
        return;
    }
    Figure->SetActorLocation(
        {Current.X + Direction.X * Distance, Current.Y, Current.Z + Direction.Z * Distance});
}
} // namespace

FFallingComponent::FFallingComponent(UFigureFallingComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FFallingComponent::~FFallingComponent() = default;

void FFallingComponent::Tick(float DeltaSeconds)
{
    LandedThisFrame.clear();
    LandedFigures.clear();
    const std::shared_ptr<FGrid> Board = Grid.lock();
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    if (Board != nullptr && Figures != nullptr)
    {
        // Every cell is asked who stands on it, and every standing figure about the cells below: the
        // index answers in one step where the figure grid walks its map.
        const FIntPoint Size = Board->GetSize();
        CellIndex.Build(*Board, Figures->Figures);
        // Bottom row first, each row from the right: a figure that starts falling frees its cell for the
        // figure above, which this pass visits later.
        for (int32 Y = Size.Y - 1; Y >= 0; --Y)
        {
            for (int32 X = Size.X - 1; X >= 0; --X)
            {
                ProcessCellOn({X, Y}, *Board, *Figures);
            }
        }
    }
    if (!bFallingPhase && Data.IsValid())
    {
        bFallingPhase = true;
        OverallSpeed = Data->GetInitialSpeed();
    }
    UpdateSpeed(DeltaSeconds);
    UpdateFalling(DeltaSeconds);
    // Others change the figure grid between frames.
    CellIndex.Reset();
    TickDelayed(DeltaSeconds, FallenStateQueue, DueFallenStates,
                [this](const FFallenStateEntry& Entry) { OnFallenStateElapsed(Entry); });
    if (FallingFigures.IsEmpty())
    {
        bFallingPhase = false;
    }
}

void FFallingComponent::ProcessCell(FIntPoint Cell)
{
    const std::shared_ptr<FGrid> Board = Grid.lock();
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    if (Board != nullptr && Figures != nullptr)
    {
        ProcessCellOn(Cell, *Board, *Figures);
    }
}

void FFallingComponent::ProcessCellOn(FIntPoint Cell, const FGrid& Board, FFigureGrid& Figures)
{
    if (Board.GetCellState(Cell) != ECellState::Free)
    {
        return;
    }
    AFigure* Figure = CellIndex.GetFigureAt(Cell, Figures.Figures);
    if (Figure != nullptr && !Figure->IsPendingKill())
    {
        FIntPoint Target;
        if (FallingFigures.Contains(Figure) || Figure->GetDestroying() ||
            !FindFallTargetOn(Cell, Target, Board, Figures))
        {
            return;
        }
        StartFalling(Figure, Board.GetCellLocation(Target));
        Figures.Figures.Add(Figure, Target);
        CellIndex.Move(Figure, Cell, Target);
        return;
    }
    if (Cell.Y != 0)
    {
        return;
    }
    const UFigureSetData* Set = Figures.FigureSetData.Get();
    UFigureData* const* Kind = Set != nullptr ? GetRandomByWeight(Set->GetFigures()) : nullptr;
    if (Kind == nullptr)
    {
        return;
    }
    const FVector CellLocation = Board.GetCellLocation(Cell);
    const FVector Above(CellLocation.X, CellLocation.Y, CellLocation.Z + Board.GetCellStep().Z);
    AFigure* Spawned = Figures.SpawnFigure(*Kind, Cell, Above);
    if (Spawned == nullptr)
    {
        return;
    }
    CellIndex.Add(Spawned, Cell);
    StartFalling(Spawned, CellLocation);
    Spawned->SpawnFromAboveEffect();
}

bool FFallingComponent::FindFallTarget(FIntPoint Cell, FIntPoint& OutTarget) const
{
    const std::shared_ptr<FGrid> Board = Grid.lock();
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    return Board != nullptr && Figures != nullptr && FindFallTargetOn(Cell, OutTarget, *Board, *Figures);
}

bool FFallingComponent::FindFallTargetOn(FIntPoint Cell, FIntPoint& OutTarget, const FGrid& Board,
                                         const FFigureGrid& Figures) const
{
    // Only a cell of the board qualifies: one outside reads as free, and a board left open below would
    // let a figure fall for ever. The figure test comes first: on a full board it settles most cells.
    auto Qualifies = [&](FIntPoint Candidate)
    {
        return CellIndex.GetFigureAt(Candidate, Figures.Figures) == nullptr &&
               Board.GetCells().Contains(Candidate) && Board.GetCellState(Candidate) == ECellState::Free;
    };
    for (const int32 Side : {-1, 1})
    {
        const FIntPoint Diagonal(Cell.X + Side, Cell.Y + 1);
        if (Qualifies(Diagonal) && Board.GetCellState({Cell.X + Side, Cell.Y}) == ECellState::Blocked)
        {
            OutTarget = Diagonal;
            return true;
        }
    }
    const FIntPoint Below(Cell.X, Cell.Y + 1);
    if (Qualifies(Below))
    {
        OutTarget = Below;
        return true;
    }
    return false;
}

void FFallingComponent::StartFalling(AFigure* Figure, const FVector& TargetLocation)
{
    if (FallingFigures.Contains(Figure))
    {
        return;
    }
    FallingFigures.Add(Figure, {TargetLocation, GetStartSpeed(Figure)});
    Figure->SetFalling(true);
    Figure->StartFallingEffect();
}

float FFallingComponent::GetStartSpeed(AFigure* Figure) const
{
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    if (Figures == nullptr)
    {
        return 0.f;
    }
    // A figure joining a column in which something falls takes over its speed, so the column keeps
    // together; rows are not compared.
    if (const FIntPoint* Cell = Figures->Figures.Find(Figure))
    {
        for (const auto& [Falling, Entry] : FallingFigures)
        {
            const FIntPoint* FallingCell = Figures->Figures.Find(Falling);
            if (FallingCell != nullptr && FallingCell->X == Cell->X)
            {
                return Entry.Speed;
            }
        }
    }
    const UFigureFallingComponentData* Settings = Data.Get();
    return Settings != nullptr ? Settings->GetInitialSpeed() : 0.f;
}

void FFallingComponent::UpdateSpeed(float DeltaSeconds)
{
    const UFigureFallingComponentData* Settings = Data.Get();
    if (Settings == nullptr)
    {
        return;
    }
    const float Gain = Settings->GetAcceleration() * DeltaSeconds;
    OverallSpeed += Gain;
    for (auto& [Figure, Entry] : FallingFigures)
    {
        Entry.Speed += Gain;
    }
}

void FFallingComponent::UpdateFalling(float DeltaSeconds)
{
    const std::shared_ptr<FGrid> Board = Grid.lock();
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    const UFigureFallingComponentData* Settings = Data.Get();
    // Without its settings the fall has no speed to move by and no fallen time to land with.
    if (FallingFigures.IsEmpty() || Board == nullptr || Figures == nullptr || Settings == nullptr)
    {
        return;
    }
    FallingFigures.KeySort([this](const AFigure* A, const AFigure* B) { return IsLowerRow(A, B); });
    for (auto& Falling : FallingFigures)
    {
        // Named, not bound: the lambda below captures them, which a structured binding may not be in C++20.
        AFigure* const Figure = Falling.Key;
        auto& Entry = Falling.Value;
        const float Step = (Settings->GetUseOverallSpeed() ? OverallSpeed : Entry.Speed) * DeltaSeconds;
        const FVector Current = Figure->GetActorLocation();
        const float DX = Entry.TargetLocation.X - Current.X;
        const float DZ = Entry.TargetLocation.Z - Current.Z;
        const float Distance = std::sqrt(DX * DX + DZ * DZ);
        FIntPoint* Cell = Figures->Figures.Find(Figure);
        FIntPoint Next;
        // Where the figure goes on once it reaches its target: the next cell, or nowhere (it lands).
        auto TakeNextTarget = [&]()
        {
            if (Cell == nullptr || !FindFallTargetOn(*Cell, Next, *Board, *Figures))
            {
                return false;
            }
            CellIndex.Move(Figure, *Cell, Next);
            *Cell = Next;
            Entry.TargetLocation = Board->GetCellLocation(Next);
            return true;
        };
        if (Step - Distance > 0.f)
        {
            const FVector Passed = Entry.TargetLocation;
            if (TakeNextTarget())
            {
                // The excess goes on toward the next cell, from where the figure stands. In a long frame it
                // can reach that cell or, from a place beside the line to it, pass below it: the figure
                // then stops on the cell rather than stand past its target and climb back to it.
                const FVector Direction = PlaneDirection(Passed, Entry.TargetLocation);
                const float Excess = Step - Distance;
                const float WayLeft = (Entry.TargetLocation.X - Current.X) * Direction.X +
                                      (Entry.TargetLocation.Z - Current.Z) * Direction.Z;
                if (Excess >= WayLeft || Current.Z + Direction.Z * Excess < Entry.TargetLocation.Z)
                {
                    SetActorLocationKeepDepth(Figure, Entry.TargetLocation);
                }
                else
                {
                    MoveBy(Figure, Current, Direction, Excess);
                }
            }
            else
            {
                SetActorLocationKeepDepth(Figure, Entry.TargetLocation);
                LandedThisFrame.push_back(Figure);
            }
            continue;
        }
        MoveBy(Figure, Current, PlaneDirection(Current, Entry.TargetLocation), Step);
        const FVector Moved = Figure->GetActorLocation();
        const bool bArrived = FMath::Abs(Moved.X - Entry.TargetLocation.X) <= ArrivalTolerance &&
                              FMath::Abs(Moved.Z - Entry.TargetLocation.Z) <= ArrivalTolerance;
        if (bArrived && !TakeNextTarget())
        {
            LandedThisFrame.push_back(Figure);
        }
    }
    if (LandedThisFrame.empty())
    {
        return;
    }
    // One landing sound however many figures landed together.
    PlayThemeSound(Owner.Get(), &USoundThemeData::GetFigureLandSound);
    const float MinTime = Settings->GetFallingStateMinTime();
    const float MaxTime = Settings->GetFallingStateMaxTime();
    for (AFigure* Figure : LandedThisFrame)
    {
        FallingFigures.Remove(Figure);
        const float Time = MinTime + FMath::FRand() * (MaxTime - MinTime);
        FallenStateQueue.push_back({Figure, Time, Time});
        Figure->SetFalling(false);
        Figure->StopFallingEffect(Time);
        Figure->SetFallenState(true);
    }
}

bool FFallingComponent::IsLowerRow(const AFigure* A, const AFigure* B) const
{
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    const FIntPoint* CellA = Figures != nullptr ? Figures->Figures.Find(const_cast<AFigure*>(A)) : nullptr;
    const FIntPoint* CellB = Figures != nullptr ? Figures->Figures.Find(const_cast<AFigure*>(B)) : nullptr;
    return CellA != nullptr && CellB != nullptr && CellA->Y > CellB->Y;
}

void FFallingComponent::OnFallenStateElapsed(const FFallenStateEntry& Entry)
{
    Entry.Figure->SetFallenState(false);
    LandedFigures.push_back(Entry.Figure);
}

void FFallingComponent::RemoveFigure(AFigure* Figure)
{
    FallingFigures.Remove(Figure);
    std::erase_if(FallenStateQueue,
                  [Figure](const FFallenStateEntry& Entry) { return Entry.Figure == Figure; });
}
