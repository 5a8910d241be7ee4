#pragma once

#include "core/MathTypes.h"
#include "core/OrderedMap.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/FigureCellIndex.h"
#include "game/rules/FlowComponent.h"

#include <vector>

class AActor;
class AFigure;
class FFigureGrid;
class FGrid;
class UFigureFallingComponentData;

struct FFallingEntry
{
    // The world location of the figure's target cell.
    FVector TargetLocation;
    // The figure's own speed, world units per second.
    float Speed = 0.f;
};

// A landed figure waiting out its fallen state before it is tested for matches.
struct FFallenStateEntry
{
    AFigure* Figure = nullptr;
    float Timer = 0.f;
    float TotalTime = 0.f;
    bool operator==(const FFallenStateEntry&) const = default;
};

// Closes the holes on the board: every frame it starts figures falling into free cells below (or, beside
// a blocked cell, diagonally below), drops new figures into the empty top row, moves the falling figures
// cell by cell and lands them. A falling figure's cell is already its target cell.
class FFallingComponent final : public FFlowComponent
{
public:
    FFallingComponent(UFigureFallingComponentData* InData, AActor* InOwner);
    ~FFallingComponent() override;

    void Tick(float DeltaSeconds);
    void ProcessCell(FIntPoint Cell);
    // The cell a figure on Cell falls to next, when there is one.
    bool FindFallTarget(FIntPoint Cell, FIntPoint& OutTarget) const;
    void StartFalling(AFigure* Figure, const FVector& TargetLocation);
    float GetStartSpeed(AFigure* Figure) const;
    void UpdateSpeed(float DeltaSeconds);
    void UpdateFalling(float DeltaSeconds);
    // A stands on a lower row than B, so it moves first and frees its cell for B.
    bool IsLowerRow(const AFigure* A, const AFigure* B) const;
    void OnFallenStateElapsed(const FFallenStateEntry& Entry);
    // Forgets a figure that goes back to the pool: its fall and its fallen-state pause.
    void RemoveFigure(AFigure* Figure);

    TWeakObjectPtr<UFigureFallingComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    // The falling set: exactly the figures whose bFalling is set.
    TOrderedMap<AFigure*, FFallingEntry> FallingFigures;
    // One speed for every falling figure, used with bUseOverallSpeed.
    float OverallSpeed = 80.f;
    bool bFallingPhase = false;
    std::vector<AFigure*> LandedThisFrame;
    std::vector<FFallenStateEntry> FallenStateQueue;
    // Where the due entries of the queue are copied (see TickDelayed).
    std::vector<FFallenStateEntry> DueFallenStates;
    // The figures whose fallen state ended this frame: match candidates after the swapped ones.
    std::vector<AFigure*> LandedFigures;

private:
    // The operations of the same names, on grids the caller holds for its pass.
    void ProcessCellOn(FIntPoint Cell, const FGrid& Board, FFigureGrid& Figures);
    bool FindFallTargetOn(FIntPoint Cell, FIntPoint& OutTarget, const FGrid& Board,
                          const FFigureGrid& Figures) const;

    // Built for the frame's pass and its moves, which change cells many times over.
    FFigureCellIndex CellIndex;
};
