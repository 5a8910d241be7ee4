#pragma once

#include "core/CoreTypes.h"
#include "core/MathTypes.h"

#include <string>
#include <vector>

// One tile layer of a Tiled map. Layers inside groups are met in their place, with the groups' offset,
// opacity and visibility applied to them.
struct FTiledLayer
{
    // As written; names need not be unique.
    std::string Name;
    int32 Width = 0;
    int32 Height = 0;
    bool bVisible = true;
    float Opacity = 1.f;
    // In pixels.
    FVector2D Offset;
    // Row by row, Width × Height global tile ids with their flip bits; 0 is an empty cell.
    std::vector<uint32> Cells;

    // 0 (an empty cell) outside the layer.
    uint32 GetCell(int32 X, int32 Y) const
    {
        return X < 0 || Y < 0 || X >= Width || Y >= Height ? 0u : Cells[static_cast<size_t>(Y) * Width + X];
    }
};
