/*
 * Keeps a row-by-row array of figure pointers in step with the figure map. Build fills it from the
 * map, and Move and Add then carry over single changes; before Build they do nothing, as lookups
 * go to the map.
 */
#include "game/rules/FigureCellIndex.h"

#include "game/board/Grid.h"

#include <algorithm>

void FFigureCellIndex::Build(const FGrid& Board, const FFigureMap& Figures)
{
    // A board grid is only read between its builds, so its rectangle is measured once per build.
    if (&Board != MeasuredBoard || Board.GetBuildCount() != MeasuredBuild)
    {
        Measure(Board);
    }
    std::fill(Cells.begin(), Cells.end(), nullptr);
    bBuilt = true;
    for (const auto& [Figure, Cell] : Figures)
    {
        if (AFigure** Found = Slot(Cell); Found != nullptr && *Found == nullptr)
        {
            *Found = Figure;
        }
    }
}

void FFigureCellIndex::Measure(const FGrid& Board)
{
    // These starting corners give a board without cells the size -1 - 0 + 1 = 0 each way, so no
    // cell has a slot.
    FIntPoint Min(0, 0);
    FIntPoint Max(-1, -1);
    bool bFirst = true;
    for (const auto& [Cell, Value] : Board.GetCells())
    {
        Min = bFirst ? Cell : FIntPoint(std::min(Min.X, Cell.X), std::min(Min.Y, Cell.Y));
        Max = bFirst ? Cell : FIntPoint(std::max(Max.X, Cell.X), std::max(Max.Y, Cell.Y));
        bFirst = false;
    }
    Origin = Min;
    // Both corners are included: X from 2 to 5 and Y from 1 to 3 give 4 by 3, or 12 slots.
    Size = {Max.X - Min.X + 1, Max.Y - Min.Y + 1};
    Cells.assign(static_cast<size_t>(Size.X) * static_cast<size_t>(Size.Y), nullptr);
    MeasuredBoard = &Board;
    MeasuredBuild = Board.GetBuildCount();
}

void FFigureCellIndex::Move(AFigure* Figure, FIntPoint From, FIntPoint To)
{
    if (!bBuilt)
    {
        return;
    }
    // The old slot is cleared only if it still names this figure; another figure recorded there
    // stays.
    if (AFigure** Left = Slot(From); Left != nullptr && *Left == Figure)
    {
        *Left = nullptr;
    }
    Add(Figure, To);
}

void FFigureCellIndex::Add(AFigure* Figure, FIntPoint Cell)
{
    if (AFigure** Target = bBuilt ? Slot(Cell) : nullptr)
    {
        *Target = Figure;
    }
}
