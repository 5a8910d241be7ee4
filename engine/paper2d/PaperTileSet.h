#pragma once

#include "assets/Texture2D.h"
#include "core/MathTypes.h"

#include <filesystem>
#include <unordered_map>

struct FTiledTileSet;

// A picture cut into tiles of one size, with the class the map editor gave each tile (its user data).
class UPaperTileSet : public UObject
{
    DECLARE_CLASS(UPaperTileSet, UObject)
public:
    struct FLayout
    {
        FIntPoint TileSize;
        int32 Columns = 0;
        int32 TileCount = 0;
        int32 Margin = 0;
        int32 Spacing = 0;
    };

    void Setup(UTexture2D* InTexture, const FLayout& InLayout, std::unordered_map<int32, FName> InUserData);

    // A tile set from the map editor's data; its picture is loaded from the content.
    static UPaperTileSet* MakeFromTiled(UObject* Outer, const FTiledTileSet& Source, std::string& Error);
    // A tile set asset from a Tiled tile set file (.tsj) in the mounted content.
    static UPaperTileSet* LoadTiled(const std::filesystem::path& File, std::string& Error);

    UTexture2D* GetTileSheetTexture() const { return Texture; }
    FIntPoint GetTileSize() const { return Layout.TileSize; }
    // The tile's user data; none for a tile without it or an index outside the set.
    FName GetTileUserData(int32 TileIndex) const;
    // The tile's top-left pixel in the texture; false for an index outside the set.
    bool GetTileOrigin(int32 TileIndex, FIntPoint& Origin) const;

private:
    UTexture2D* Texture = nullptr;
    FLayout Layout;
    std::unordered_map<int32, FName> UserData;
};
