#pragma once

#include "core/Class.h"
#include "core/Text.h"

#include <vector>

class UPaperTileSet;

// Flags kept in the top bits of a packed tile index, as the map editor writes them.
enum EPaperTileFlags : uint32
{
    PaperTileFlipHorizontal = 1u << 31,
    PaperTileFlipVertical = 1u << 30,
    PaperTileFlipDiagonal = 1u << 29,
    PaperTileFlagsMask = PaperTileFlipHorizontal | PaperTileFlipVertical | PaperTileFlipDiagonal,
};

// One cell of a layer: a tile of a tile set with its flip flags, or nothing (no set, index -1).
struct FPaperTileInfo
{
    UPaperTileSet* TileSet = nullptr;
    int32 PackedTileIndex = INDEX_NONE;

    bool IsValid() const { return TileSet != nullptr && PackedTileIndex != INDEX_NONE; }
    int32 GetTileIndex() const
    {
        return static_cast<int32>(static_cast<uint32>(PackedTileIndex) & ~PaperTileFlagsMask);
    }
    bool HasFlag(EPaperTileFlags Flag) const { return (static_cast<uint32>(PackedTileIndex) & Flag) != 0; }
};

class UPaperTileLayer : public UObject
{
    DECLARE_CLASS(UPaperTileLayer, UObject)
public:
    void Setup(FText InName, int32 InWidth, int32 InHeight, std::vector<FPaperTileInfo> InCells,
               bool bInHidden, float InOpacity);

    const FText& GetLayerName() const { return LayerName; }
    int32 GetLayerWidth() const { return LayerWidth; }
    int32 GetLayerHeight() const { return LayerHeight; }
    bool IsHiddenInGame() const { return bHiddenInGame; }
    float GetOpacity() const { return Opacity; }
    // A cell outside the layer reads as no tile.
    FPaperTileInfo GetCell(int32 X, int32 Y) const;

    // Changes whenever any tile layer or tile set is set up again: what the tiles of a layer show can
    // only have changed when it did, so a cache of drawn tiles compares it.
    static uint64 GetTileContentGeneration() { return TileContentGeneration; }
    static void TileContentChanged() { ++TileContentGeneration; }

private:
    static inline uint64 TileContentGeneration = 0;

    FText LayerName;
    int32 LayerWidth = 0;
    int32 LayerHeight = 0;
    bool bHiddenInGame = false;
    float Opacity = 1.f;
    // Row by row.
    std::vector<FPaperTileInfo> Cells;
};
