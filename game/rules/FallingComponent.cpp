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

// A stands on a lower row than B, so it moves first and frees its cell for B.
bool IsLowerRow(const AFigure* A, const AFigure* B, const FFigureMap& Cells)
{
    const FIntPoint* CellA = Cells.Find(const_cast<AFigure*>(A));
    const FIntPoint* CellB = Cells.Find(const_cast<AFigure*>(B));
    return CellA != nullptr && CellB != nullptr && CellA->Y > CellB->Y;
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
        CellIndex.Build(*Board, Figures->Figures);
        Paths.Update(*Board);
        if (!IsSettled(*Figures))
        {
            RunPass(*Board, *Figures);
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

bool FFallingComponent::IsSettled(const FFigureGrid& Figures) const
{
    for (const FIntPoint Cell : Paths.GetTargetCells())
    {
        if (CellIndex.GetFigureAt(Cell, Figures.Figures) == nullptr)
        {
            return false;
        }
    }
    for (const FIntPoint Cell : Paths.GetTopCells())
    {
        if (const AFigure* Figure = CellIndex.GetFigureAt(Cell, Figures.Figures);
            Figure == nullptr || Figure->IsPendingKill())
        {
            return false;
        }
    }
    return true;
}

void FFallingComponent::RunPass(const FGrid& Board, FFigureGrid& Figures)
{
    // Bottom row first, each row from the right: a figure that starts falling frees its cell for the
    // figure above, which this pass visits later.
    const std::vector<FFallPaths::FPath>& Cells = Paths.GetPaths();
    for (auto Path = Cells.rbegin(); Path != Cells.rend(); ++Path)
    {
        if (Path->bFree)
        {
            ProcessCell(*Path, Board, Figures);
        }
    }
}

void FFallingComponent::ProcessCell(const FFallPaths::FPath& Path, const FGrid& Board, FFigureGrid& Figures)
{
    AFigure* Figure = CellIndex.GetFigureAt(Path.Cell, Figures.Figures);
    if (Figure != nullptr && !Figure->IsPendingKill())
    {
        FIntPoint Target;
        // The questions have no effects, so the cheapest come first.
        if (!Figure->GetDestroying() && FindFallTarget(Path.Targets, Target, Figures) &&
            !FallingFigures.Contains(Figure))
        {
            StartFallingTo(Figure, Path.Cell, Target, Board, Figures);
        }
    }
    else if (Path.Cell.Y == 0)
    {
        FillTopCell(Path.Cell, Board, Figures);
    }
}

void FFallingComponent::StartFallingTo(AFigure* Figure, FIntPoint Cell, FIntPoint Target, const FGrid& Board,
                                       FFigureGrid& Figures)
{
    StartFalling(Figure, Board.GetCellLocation(Target));
    Figures.Figures.Add(Figure, Target);
    CellIndex.Move(Figure, Cell, Target);
}

void FFallingComponent::FillTopCell(FIntPoint Cell, const FGrid& Board, FFigureGrid& Figures)
{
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

bool FFallingComponent::FindFallTarget(const FFallPaths::FTargets& Targets, FIntPoint& OutTarget,
                                       const FFigureGrid& Figures) const
{
    for (int32 Index = 0; Index < Targets.Num; ++Index)
    {
        const FIntPoint Candidate = Targets.Cells[static_cast<size_t>(Index)];
        if (CellIndex.GetFigureAt(Candidate, Figures.Figures) == nullptr)
        {
            OutTarget = Candidate;
            return true;
        }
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
    FallingFigures.KeySort([&Cells = Figures->Figures](const AFigure* A, const AFigure* B)
                           { return IsLowerRow(A, B, Cells); });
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
            if (Cell == nullptr || !FindFallTarget(Paths.GetTargets(*Cell, *Board), Next, *Figures))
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
