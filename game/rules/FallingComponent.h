#pragma once

#include "core/MathTypes.h"
#include "core/OrderedMap.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/FallPaths.h"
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
    void StartFalling(AFigure* Figure, const FVector& TargetLocation);
    float GetStartSpeed(AFigure* Figure) const;
    void UpdateSpeed(float DeltaSeconds);
    void UpdateFalling(float DeltaSeconds);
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
    // Whether a figure stands on every cell that the pass may move a figure to or fill: then it would
    // change nothing, and is left out. Asked of the index built for the frame.
    bool IsSettled(const FFigureGrid& Figures) const;
    // Starts every figure falling that can, and fills the empty top cells.
    void RunPass(const FGrid& Board, FFigureGrid& Figures);
    // One free cell of the pass: its figure starts falling when a target below is open, or an empty top
    // cell is filled.
    void ProcessCell(const FFallPaths::FPath& Path, const FGrid& Board, FFigureGrid& Figures);
    // The pass's two moves, on grids the caller holds for it: a figure starts falling from Cell to Target;
    // an empty top cell gets a figure that falls in from above it.
    void StartFallingTo(AFigure* Figure, FIntPoint Cell, FIntPoint Target, const FGrid& Board,
                        FFigureGrid& Figures);
    void FillTopCell(FIntPoint Cell, const FGrid& Board, FFigureGrid& Figures);
    // The first of a cell's targets that no figure stands on, when there is one: where a figure on the
    // cell falls to next.
    bool FindFallTarget(const FFallPaths::FTargets& Targets, FIntPoint& OutTarget,
                        const FFigureGrid& Figures) const;

    // Built for the frame's pass and its moves, which change cells many times over.
    FFigureCellIndex CellIndex;
    // What the board alone decides of every cell's fall, kept from frame to frame.
    FFallPaths Paths;
};
