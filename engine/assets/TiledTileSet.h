#pragma once

#include "core/CoreTypes.h"
#include "core/Json.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A custom property of a tile as Tiled writes it: {"name", "type", "value"}.
struct FTiledProperty
{
    std::string Name;
    // "string", "int", "float", "bool", "color", "file", "object" or "class".
    std::string Type;
    FJson Value;
};

// What a tile set says about one of its tiles.
struct FTiledTile
{
    // The tile's Tiled class ("type" before Tiled 1.9, "class" since); the game marks playable tiles
    // with it.
    std::string Class;
    std::vector<FTiledProperty> Properties;
};

// A Tiled tile set cut from one image, as read from a .tsj file or from a map that embeds it.
struct FTiledTileSet
{
    std::string Name;
    int32 TileWidth = 0;
    int32 TileHeight = 0;
    int32 Columns = 0;
    int32 TileCount = 0;
    int32 Margin = 0;
    int32 Spacing = 0;
    // Resolved against the file that names it and checked to lie in the content; never opened here.
    std::filesystem::path ImageFile;
    // Only tiles that carry data are present, keyed by local tile id.
    std::unordered_map<uint32, FTiledTile> Tiles;

    // Null for a tile without data and for an id outside the tile set.
    const FTiledTile* FindTile(uint32 LocalId) const;
    // The tile's class, empty when it has none.
    std::string_view GetTileClass(uint32 LocalId) const;
};

// Reads a .tsj file, which must lie inside ContentRoot. On failure Error names the file and what is wrong.
bool LoadTiledTileSet(const std::filesystem::path& File, const std::filesystem::path& ContentRoot,
                      FTiledTileSet& TileSet, std::string& Error);

// Reads a tile set object, embedded in a map or the top of a .tsj file. Its image is resolved against
// Folder (the folder of the file that holds it); Context starts every message.
bool ReadTiledTileSet(const FJson& Json, const std::filesystem::path& Folder,
                      const std::filesystem::path& ContentRoot, const std::string& Context,
                      FTiledTileSet& TileSet, std::string& Error);
