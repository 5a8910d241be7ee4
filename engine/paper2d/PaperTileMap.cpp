/*
 * Builds a tile map from a Tiled file and works out where its tiles lie. Loading goes from the
 * map's size to its tile sets and then to the layers, whose cells point at those sets. The sets
 * are gathered in the file's order because a resolved cell names its set by index. A failed load
 * returns null with the reason in Error.
 */
#include "paper2d/PaperTileMap.h"

#include "assets/AssetManager.h"
#include "assets/TiledMap.h"
#include "paper2d/PaperTileLayer.h"
#include "paper2d/PaperTileSet.h"

IMPLEMENT_CLASS(UPaperTileMap, "/Script/Paper2D.PaperTileMap")
void UPaperTileMap::DescribeClass(TClassBuilder<UPaperTileMap>&) {}

FVector UPaperTileMap::GetTileCornerPosition(int32 TileX, int32 TileY) const
{
    // With tiles of 16 by 16, tile (3, 2) has its corner at (48, 0, -32).
    return {static_cast<float>(TileX * TileWidth), 0.f, -static_cast<float>(TileY * TileHeight)};
}

FBox UPaperTileMap::GetLocalBounds() const
{
    FBox Bounds;
    Bounds += GetTileCornerPosition(0, 0);
    // The tile one past the last column and row starts where the map ends, so a map of 10 by 5
    // such tiles reaches from (0, 0, 0) to (160, 0, -80).
    Bounds += GetTileCornerPosition(MapWidth, MapHeight);
    return Bounds;
}

// The map editor's flip bits are the tile flags, bit for bit; cells keep them as read.
static_assert(PaperTileFlipHorizontal == TiledFlipHorizontal && PaperTileFlipVertical == TiledFlipVertical &&
              PaperTileFlipDiagonal == TiledFlipDiagonal);

UPaperTileMap* UPaperTileMap::LoadTiled(const std::filesystem::path& File, std::string& Error)
{
    FAssetManager* Assets = FAssetManager::Get();
    FTiledMap Source;
    if (Assets == nullptr || !LoadTiledMap(File, Assets->GetContentRoot(), Source, Error))
    {
        return nullptr;
    }
    auto* Map = NewObject<UPaperTileMap>(nullptr, nullptr, FName(File.stem().string()));
    Map->MapWidth = Source.Width;
    Map->MapHeight = Source.Height;
    Map->TileWidth = Source.TileWidth;
    Map->TileHeight = Source.TileHeight;
    std::vector<UPaperTileSet*> TileSets;
    for (const FTiledMapTileSet& Entry : Source.TileSets)
    {
        // A tile set file is an asset of its own, shared by every map that names it.
        UPaperTileSet* TileSet = Entry.SourceFile.empty()
                                     ? UPaperTileSet::MakeFromTiled(Map, Entry.TileSet, Error)
                                     : Assets->LoadFile<UPaperTileSet>(Entry.SourceFile, Error);
        if (TileSet == nullptr)
        {
            // Puts the map's file in front of the tile set's own message, so that the error names
            // both.
            Error = Format("{}: {}", Assets->DescribeFile(File), Error);
            Map->MarkPendingKill();
            return nullptr;
        }
        TileSets.push_back(TileSet);
    }
    for (const FTiledLayer& Layer : Source.Layers)
    {
        // Every cell starts as no tile, and one whose number resolves to nothing stays so.
        std::vector<FPaperTileInfo> Cells(Layer.Cells.size());
        for (size_t Index = 0; Index < Cells.size(); ++Index)
        {
            if (const std::optional<FTiledTileRef> Tile = Source.ResolveGid(Layer.Cells[Index]))
            {
                // The flips take the top three bits and the local id those below: tile 5 flipped
                // horizontally is packed as 0x80000005, negative as an int32, and GetTileIndex
                // masks it back to 5.
                Cells[Index] = {TileSets[Tile->TileSetIndex],
                                static_cast<int32>(Tile->LocalId | Tile->Flips)};
            }
        }
        auto* TileLayer = NewObject<UPaperTileLayer>(Map, nullptr, FName(Layer.Name));
        TileLayer->Setup(FText::FromString(Layer.Name), Layer.Width, Layer.Height, std::move(Cells),
                         !Layer.bVisible, Layer.Opacity);
        Map->TileLayers.push_back(TileLayer);
    }
    return Map;
}
