/*
 * Holds a layer's cells in one flat array and reads them by column and row. Setup replaces the
 * content as a whole, then moves the shared generation on so that cached drawings are made anew.
 */
#include "paper2d/PaperTileLayer.h"

IMPLEMENT_CLASS(UPaperTileLayer, "/Script/Paper2D.PaperTileLayer")
void UPaperTileLayer::DescribeClass(TClassBuilder<UPaperTileLayer>&) {}

void UPaperTileLayer::Setup(FText InName, int32 InWidth, int32 InHeight, std::vector<FPaperTileInfo> InCells,
                            bool bInHidden, float InOpacity)
{
    LayerName = std::move(InName);
    LayerWidth = InWidth;
    LayerHeight = InHeight;
    Cells = std::move(InCells);
    bHiddenInGame = bInHidden;
    Opacity = InOpacity;
    TileContentChanged();
}

FPaperTileInfo UPaperTileLayer::GetCell(int32 X, int32 Y) const
{
    if (X < 0 || Y < 0 || X >= LayerWidth || Y >= LayerHeight)
    {
        return {};
    }
    // In a layer 10 cells wide, cell (3, 2) is at 2 * 10 + 3 = 23. Setup must have been given
    // width times height cells.
    return Cells[static_cast<size_t>(Y) * LayerWidth + X];
}
