/*
 * Works out, for each cell of a board, the free cells a figure can move down to, and keeps the
 * answers until the board changes. Update refills the lists in one pass, row by row from the top.
 * GetTargets reads them if they belong to the board it is given and otherwise asks that board
 * directly.
 */
#include "game/rules/FallPaths.h"

#include "game/board/Grid.h"

#include <algorithm>

namespace
{
// A cell outside the board reads as free, but a board left open below must keep its figures.
bool IsFreeBoardCell(FIntPoint Cell, const FGrid& Board)
{
    return Board.GetCells().Contains(Cell) && Board.GetCellState(Cell) == ECellState::Free;
}

// What the board decides for Cell, asked of the board itself.
FFallPaths::FTargets FindTargets(FIntPoint Cell, const FGrid& Board)
{
    FFallPaths::FTargets Targets;
    for (const int32 Side : {-1, 1})
    {
        // A diagonal counts only beside a blocked cell: from (2, 3) the cell (1, 4) is a target if
        // it is free and (1, 3) is blocked. Diagonals are listed before the cell straight below.
        const FIntPoint Diagonal(Cell.X + Side, Cell.Y + 1);
        if (IsFreeBoardCell(Diagonal, Board) &&
            Board.GetCellState({Cell.X + Side, Cell.Y}) == ECellState::Blocked)
        {
            Targets.Cells[static_cast<size_t>(Targets.Num++)] = Diagonal;
        }
    }
    if (const FIntPoint Below(Cell.X, Cell.Y + 1); IsFreeBoardCell(Below, Board))
    {
        Targets.Cells[static_cast<size_t>(Targets.Num++)] = Below;
    }
    return Targets;
}
} // namespace

void FFallPaths::Update(const FGrid& Board)
{
    if (IsUpdatedFor(Board))
    {
        return;
    }
    UpdatedBoard = &Board;
    UpdatedBuild = Board.GetBuildCount();
    Size = Board.GetSize();
    Paths.clear();
    TargetCells.clear();
    TopCells.clear();
    Paths.reserve(static_cast<size_t>(Size.X) * static_cast<size_t>(Size.Y));
    for (int32 Y = 0; Y < Size.Y; ++Y)
    {
        for (int32 X = 0; X < Size.X; ++X)
        {
            const FPath& Path = Paths.emplace_back(
                FPath{{X, Y}, Board.GetCellState({X, Y}) == ECellState::Free, FindTargets({X, Y}, Board)});
            // A cell that is not free still keeps its entry, since GetTargets finds entries by
            // position.
            if (!Path.bFree)
            {
                continue;
            }
            if (Y == 0)
            {
                TopCells.push_back(Path.Cell);
            }
            for (int32 Index = 0; Index < Path.Targets.Num; ++Index)
            {
                const FIntPoint Target = Path.Targets.Cells[static_cast<size_t>(Index)];
                // Two cells can share a target: with (1, 3) blocked, both (0, 3) and (2, 3) lead
                // to (1, 4).
                if (std::find(TargetCells.begin(), TargetCells.end(), Target) == TargetCells.end())
                {
                    TargetCells.push_back(Target);
                }
            }
        }
    }
}

FFallPaths::FTargets FFallPaths::GetTargets(FIntPoint Cell, const FGrid& Board) const
{
    const bool bInPass = Cell.X >= 0 && Cell.Y >= 0 && Cell.X < Size.X && Cell.Y < Size.Y;
    if (!bInPass || !IsUpdatedFor(Board))
    {
        return FindTargets(Cell, Board);
    }
    // Entries lie row by row: on a board 8 wide, cell (3, 2) is entry 2 * 8 + 3 = 19.
    return Paths[static_cast<size_t>(Cell.Y) * static_cast<size_t>(Size.X) + static_cast<size_t>(Cell.X)]
        .Targets;
}

bool FFallPaths::IsUpdatedFor(const FGrid& Board) const
{
    return &Board == UpdatedBoard && Board.GetBuildCount() == UpdatedBuild;
}
