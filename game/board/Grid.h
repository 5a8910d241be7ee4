#pragma once

#include "core/MathTypes.h"
#include "core/OrderedMap.h"

enum class ECellState : int32
{
    // A playable cell that may hold a figure.
    Free,
    // A cell that never holds a figure.
    Blocked,
};

struct FGridCell
{
    FVector Location;
    ECellState State = ECellState::Free;
};

// The board's cells: which exist, where each lies in the world and whether a figure may stand on it. A
// cell is (column, row); rows grow downwards like screen coordinates. Built once, then only read.
class FGrid
{
public:
    virtual void Build() = 0;
    virtual const TOrderedMap<FIntPoint, FGridCell>& GetCells() const = 0;
    // (largest column + 1, largest row + 1).
    virtual FIntPoint GetSize() const = 0;
    // Location of cell (1, 0) minus location of cell (0, 1).
    virtual FVector GetCellStep() const = 0;
    // A cell that is not on the board lies where the cell step puts it.
    virtual FVector GetCellLocation(FIntPoint Cell) const = 0;
    // A cell that is not on the board reads as Free: content closes the board with blocked cells.
    virtual ECellState GetCellState(FIntPoint Cell) const = 0;
    virtual ~FGrid() = default;

    // How often the cells were built: what a rule derives from them once holds until this changes.
    int32 GetBuildCount() const { return BuildCount; }

protected:
    // Every Build calls this once it has read the cells.
    void CountBuild() { ++BuildCount; }

private:
    int32 BuildCount = 0;
};
