#include "game/rules/FigureCellIndex.h"

void FFigureCellIndex::Build(FIntPoint InSize, const FFigureMap& Figures)
{
    Size = {std::max(InSize.X, 0), std::max(InSize.Y, 0)};
    Cells.assign(static_cast<size_t>(Size.X) * static_cast<size_t>(Size.Y), nullptr);
    bBuilt = true;
    for (const auto& [Figure, Cell] : Figures)
    {
        if (AFigure** Found = Slot(Cell); Found != nullptr && *Found == nullptr)
        {
            *Found = Figure;
        }
    }
}

AFigure* FFigureCellIndex::GetFigureAt(FIntPoint Cell, const FFigureMap& Figures) const
{
    if (!bBuilt)
    {
        return FFigureGrid::GetFigureAt(Cell, Figures);
    }
    // Figures stand only on the board's cells, which all lie within its size.
    AFigure* const* Found = const_cast<FFigureCellIndex*>(this)->Slot(Cell);
    return Found != nullptr ? *Found : nullptr;
}

void FFigureCellIndex::Move(AFigure* Figure, FIntPoint From, FIntPoint To)
{
    if (!bBuilt)
    {
        return;
    }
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

AFigure** FFigureCellIndex::Slot(FIntPoint Cell)
{
    if (Cell.X < 0 || Cell.Y < 0 || Cell.X >= Size.X || Cell.Y >= Size.Y)
    {
        return nullptr;
    }
    return &Cells[static_cast<size_t>(Cell.Y) * static_cast<size_t>(Size.X) + static_cast<size_t>(Cell.X)];
}
