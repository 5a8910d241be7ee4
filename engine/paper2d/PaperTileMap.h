#pragma once

#include "core/Class.h"
#include "core/MathTypes.h"

#include <filesystem>
#include <vector>

class UPaperTileLayer;

// A map of tiles in layers, read from a map editor's file. Its local space is the X-Z plane: tile (x, y)
// has its top-left corner at (x * TileWidth, 0, -y * TileHeight), so rows grow downwards. One pixel is
// one world unit.
class UPaperTileMap : public UObject
{
    DECLARE_CLASS(UPaperTileMap, UObject)
public:
    int32 GetMapWidth() const { return MapWidth; }
    // In the editor's order, bottom layer first.
    const std::vector<UPaperTileLayer*>& GetTileLayers() const { return TileLayers; }

    FVector GetTileCornerPosition(int32 TileX, int32 TileY) const;
    // The map's extent in local space.
    FBox GetLocalBounds() const;

    // Makes a tile map from a Tiled map file (.tmj) in the mounted content.
    static UPaperTileMap* LoadTiled(const std::filesystem::path& File, std::string& Error);

private:
    int32 MapWidth = 0;
    int32 MapHeight = 0;
    int32 TileWidth = 0;
    int32 TileHeight = 0;
    std::vector<UPaperTileLayer*> TileLayers;
};
