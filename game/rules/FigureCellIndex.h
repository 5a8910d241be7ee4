#pragma once

#include "core/MathTypes.h"
#include "game/board/FigureGrid.h"

#include <vector>

class AFigure;
class FGrid;

// The figure on each cell of the board, as an array over the board's cells, for a rule that asks about
// every cell in one frame: the figure grid's own lookup walks its whole map each time. While built it
// answers as FFigureGrid::GetFigureAt does, provided the rule reports every change of cell it makes and
// nothing else changes the map meanwhile; unbuilt, it asks the map.
class FFigureCellIndex
{
public:
    // Indexes Figures over the rectangle that holds every cell of Board; the first figure of the map on
    // a cell wins, as in the map's own lookup. The array is kept, so the same board allocates nothing.
    void Build(const FGrid& Board, const FFigureMap& Figures);
    // Back to asking the map, for use after the pass that built it.
    void Reset() { bBuilt = false; }

    // Figures stand only on the board's cells, so a cell beyond them has none. Inline: a pass asks it
    // for every cell and its neighbours.
    AFigure* GetFigureAt(FIntPoint Cell, const FFigureMap& Figures) const
    {
        if (!bBuilt)
        {
            return FFigureGrid::GetFigureAt(Cell, Figures);
        }
        const int32 Index = IndexOf(Cell);
        return Index >= 0 ? Cells[static_cast<size_t>(Index)] : nullptr;
    }
    void Move(AFigure* Figure, FIntPoint From, FIntPoint To);
    void Add(AFigure* Figure, FIntPoint Cell);

private:
    // Takes the rectangle of Board's cells and sizes the array for it.
    void Measure(const FGrid& Board);
    // The place of Cell in the array, or -1 outside the indexed rectangle.
    int32 IndexOf(FIntPoint Cell) const
    {
        const FIntPoint Local(Cell.X - Origin.X, Cell.Y - Origin.Y);
        if (Local.X < 0 || Local.Y < 0 || Local.X >= Size.X || Local.Y >= Size.Y)
        {
            return -1;
        }
        return Local.Y * Size.X + Local.X;
    }
    // The slot of Cell, or none outside the indexed rectangle.
    AFigure** Slot(FIntPoint Cell)
    {
        const int32 Index = IndexOf(Cell);
        return Index >= 0 ? &Cells[static_cast<size_t>(Index)] : nullptr;
    }

    std::vector<AFigure*> Cells;
    FIntPoint Origin;
    FIntPoint Size;
    bool bBuilt = false;
    // The board measured last and its build then, only compared: a board's cells change only when it is
    // built again.
    const FGrid* MeasuredBoard = nullptr;
    int32 MeasuredBuild = -1;
};
