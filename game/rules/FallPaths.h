#pragma once

#include "core/MathTypes.h"

#include <array>
#include <vector>

class FGrid;

// The cells a figure may fall to from each cell, as far as the board decides: diagonally below, beside a
// blocked cell (the left side first), then straight below, each only a free cell of the board. Whether a
// figure stands there is left to the caller, who tries them in this order. The falling pass asks about
// every cell and its neighbours each frame, but a board grid is only read between its builds: the answers
// for the pass's cells are worked out once per build and kept.
class FFallPaths
{
public:
    struct FTargets
    {
        std::array<FIntPoint, 3> Cells;
        int32 Num = 0;
    };
    // One cell of the pass: (X, Y) with 0 <= X < size X and 0 <= Y < size Y, the board's size.
    struct FPath
    {
        FIntPoint Cell;
        bool bFree = false;
        FTargets Targets;
    };

    // Works the answers out again for another board or a board built since the last time.
    void Update(const FGrid& Board);

    // The pass's cells row by row, as Update left them: the pass walks them backwards.
    const std::vector<FPath>& GetPaths() const { return Paths; }
    // Every cell that some free cell of the pass may fall to, once each; and the free cells of the top
    // row, which the pass fills when they are empty. While a figure stands on each of them, the pass
    // has nothing to do.
    const std::vector<FIntPoint>& GetTargetCells() const { return TargetCells; }
    const std::vector<FIntPoint>& GetTopCells() const { return TopCells; }
    // The targets from any cell: kept for the pass's cells of the board updated for, asked of Board for
    // others.
    FTargets GetTargets(FIntPoint Cell, const FGrid& Board) const;

private:
    bool IsUpdatedFor(const FGrid& Board) const;

    std::vector<FPath> Paths;
    std::vector<FIntPoint> TargetCells;
    std::vector<FIntPoint> TopCells;
    FIntPoint Size;
    // The board the answers are for and its build then, only compared.
    const FGrid* UpdatedBoard = nullptr;
    int32 UpdatedBuild = -1;
};
