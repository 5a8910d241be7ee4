/*
 * Makes tile sets from Tiled data and answers where a tile lies in the picture and which class it
 * carries. LoadTiled reads a tile set file and passes the result to MakeFromTiled, which maps also
 * call directly for sets embedded in them. The picture is loaded before the object is made, so a
 * missing picture leaves no half-built set behind. Both return null on failure, with the reason in
 * Error.
 */
#include "paper2d/PaperTileSet.h"

#include "assets/AssetManager.h"
#include "assets/TiledTileSet.h"
#include "paper2d/PaperTileLayer.h"

IMPLEMENT_CLASS(UPaperTileSet, "/Script/Paper2D.PaperTileSet")
void UPaperTileSet::DescribeClass(TClassBuilder<UPaperTileSet>&) {}

void UPaperTileSet::Setup(UTexture2D* InTexture, const FLayout& InLayout,
                          std::unordered_map<int32, FName> InUserData)
{
    Texture = InTexture;
    Layout = InLayout;
    UserData = std::move(InUserData);
    // The generation is shared with the layers, since a changed set alters what their cells show
    // without touching them.
    UPaperTileLayer::TileContentChanged();
}

FName UPaperTileSet::GetTileUserData(int32 TileIndex) const
{
    const auto Found = UserData.find(TileIndex);
    return Found == UserData.end() ? NAME_None : Found->second;
}

bool UPaperTileSet::GetTileOrigin(int32 TileIndex, FIntPoint& Origin) const
{
    // The test on Columns keeps the division and remainder below from dividing by zero.
    if (TileIndex < 0 || TileIndex >= Layout.TileCount || Layout.Columns <= 0)
    {
        return false;
    }
    const int32 Column = TileIndex % Layout.Columns;
    const int32 Row = TileIndex / Layout.Columns;
    // With tiles of 16 by 16, 4 columns, a margin of 1 and a spacing of 2, tile 6 is in column 2
    // of row 1, so its origin is (1 + 2 * 18, 1 + 1 * 18) = (37, 19).
    Origin = {Layout.Margin + Column * (Layout.TileSize.X + Layout.Spacing),
              Layout.Margin + Row * (Layout.TileSize.Y + Layout.Spacing)};
    return true;
}

namespace
{
// The texture asset of a tile set's picture, which the Tiled reader has checked lies in the content. It
// is loaded by its file: the picture often shares its name with the tile set file beside it.
UTexture2D* LoadTileSheet(const std::filesystem::path& ImageFile, std::string& Error)
{
    // Expects the asset manager to exist: both LoadTiled functions have returned before this when
    // it does not.
    FAssetManager* Assets = FAssetManager::Get();
    std::string Problem;
    auto* Texture = Assets->LoadFile<UTexture2D>(ImageFile, Problem);
    if (Texture == nullptr)
    {
        Error = Format("the tile set picture '{}' cannot be loaded: {}", Assets->DescribeFile(ImageFile),
                       Problem);
    }
    return Texture;
}

} // namespace

UPaperTileSet* UPaperTileSet::MakeFromTiled(UObject* Outer, const FTiledTileSet& Source, std::string& Error)
{
    UTexture2D* Texture = LoadTileSheet(Source.ImageFile, Error);
    if (Texture == nullptr)
    {
        return nullptr;
    }
    std::unordered_map<int32, FName> UserData;
    for (const auto& [LocalId, Tile] : Source.Tiles)
    {
        // Tiles without a class get no entry, and GetTileUserData then answers NAME_None.
        if (!Tile.Class.empty())
        {
            UserData.emplace(static_cast<int32>(LocalId), FName(Tile.Class));
        }
    }
    auto* TileSet =
        NewObject<UPaperTileSet>(Outer, nullptr, FName(Source.Name.empty() ? "TileSet" : Source.Name));
    TileSet->Setup(Texture,
                   {{Source.TileWidth, Source.TileHeight},
                    Source.Columns,
                    Source.TileCount,
                    Source.Margin,
                    Source.Spacing},
                   std::move(UserData));
    return TileSet;
}

UPaperTileSet* UPaperTileSet::LoadTiled(const std::filesystem::path& File, std::string& Error)
{
    FAssetManager* Assets = FAssetManager::Get();
    FTiledTileSet Source;
    if (Assets == nullptr || !LoadTiledTileSet(File, Assets->GetContentRoot(), Source, Error))
    {
        return nullptr;
    }
    UPaperTileSet* TileSet = MakeFromTiled(nullptr, Source, Error);
    if (TileSet == nullptr)
    {
        // When a map asked for this file, the map's loader adds its own name in front of this one.
        Error = Format("{}: {}", Assets->DescribeFile(File), Error);
    }
    return TileSet;
}
