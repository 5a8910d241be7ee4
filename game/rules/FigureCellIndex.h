#pragma once

#include "core/MathTypes.h"
#include "game/board/FigureGrid.h"

#include <vector>

class AFigure;

// The figure on each cell of the board, as an array over the board's size, for a rule that asks about
// every cell in one frame: the figure grid's own lookup walks its whole map each time. While built it
// answers as FFigureGrid::GetFigureAt does, provided the rule reports every change of cell it makes and
// nothing else changes the map meanwhile; unbuilt, it asks the map.
class FFigureCellIndex
{
public:
    // Indexes Figures over the cells (0, 0) to Size - (1, 1), where every cell of the board lies; the
    // first figure of the map on a cell wins, as in the map's own lookup. The array is kept, so a board of
    // the same size allocates nothing.
    void Build(FIntPoint Size, const FFigureMap& Figures);
    // Back to asking the map, for use after the pass that built it.
    void Reset() { bBuilt = false; }

    AFigure* GetFigureAt(FIntPoint Cell, const FFigureMap& Figures) const;
    void Move(AFigure* Figure, FIntPoint From, FIntPoint To);
    void Add(AFigure* Figure, FIntPoint Cell);

private:
    // The slot of Cell, or none outside the indexed cells.
    AFigure** Slot(FIntPoint Cell);

    std::vector<AFigure*> Cells;
    FIntPoint Size;
    bool bBuilt = false;
};
