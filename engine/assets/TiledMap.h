#pragma once

#include "assets/TiledLayer.h"
#include "assets/TiledTileSet.h"
#include "core/CoreTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The flip flags Tiled keeps in the top bits of a global tile id. They stay in the cells as read, so the
// tile maps built from them keep them too.
constexpr uint32 TiledFlipHorizontal = 0x80000000u;
constexpr uint32 TiledFlipVertical = 0x40000000u;
constexpr uint32 TiledFlipDiagonal = 0x20000000u;
constexpr uint32 TiledFlipMask = TiledFlipHorizontal | TiledFlipVertical | TiledFlipDiagonal;

struct FTiledMapTileSet
{
    // The global id of the set's tile 0.
    uint32 FirstGid = 1;
    FTiledTileSet TileSet;
    // The tile set file the map names, resolved against the map's folder; empty for a tile set the map
    // embeds.
    std::filesystem::path SourceFile;
};

// Where a global tile id points.
struct FTiledTileRef
{
    // Into FTiledMap::TileSets.
    int32 TileSetIndex = INDEX_NONE;
    uint32 LocalId = 0;
    // The id's TiledFlip* bits.
    uint32 Flips = 0;
};

// An orthogonal Tiled map of a fixed size. Every tile layer is the map's size, and every cell that is
// not empty names a tile of one of the tile sets: the loader refuses a map where that is not so.
struct FTiledMap
{
    int32 Width = 0;
    int32 Height = 0;
    int32 TileWidth = 0;
    int32 TileHeight = 0;
    // By rising FirstGid; their ranges do not overlap.
    std::vector<FTiledMapTileSet> TileSets;
    // The tile layers in file order. Object and image layers are left out.
    std::vector<FTiledLayer> Layers;

    // The tile set, local id and flips of a cell's id; none for an empty cell and for an id that no
    // tile set holds.
    std::optional<FTiledTileRef> ResolveGid(uint32 Gid) const;
};

// Reads a .tmj file and the external tile sets it names, which must lie inside ContentRoot, as must the
// tile sets' images. On failure Error names the file and what is wrong with it.
bool LoadTiledMap(const std::filesystem::path& File, const std::filesystem::path& ContentRoot, FTiledMap& Map,
                  std::string& Error);
