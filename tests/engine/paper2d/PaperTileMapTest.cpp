/*
 * Writes small Tiled maps, tile sets and pictures to a temporary content folder, loads them
 * through FAssetManager and checks what the 2D classes make of them. The map tests cover cells,
 * flip flags, shared assets, positions in space and the messages for pictures that cannot be
 * loaded. The sprite tests cover size and colour, which a sprite reads through a chain of material
 * instances. An asset is named by its path under /Game without a file extension, so Maps/Board.tmj
 * is loaded as /Game/Maps/Board.
 */
#include "paper2d/PaperTileMap.h"
#include "assets/AssetManager.h"
#include "core/Log.h"
#include "paper2d/MaterialInstanceDynamic.h"
#include "paper2d/Paper2DAssets.h"
#include "paper2d/PaperSpriteComponent.h"
#include "paper2d/PaperTileLayer.h"
#include "paper2d/PaperTileMapComponent.h"
#include "paper2d/PaperTileSet.h"
#include "support/TempFolder.h"
#include "world/World.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// Gives only the start of a PNG, up to the width and height in its header; there are no pixels, so
// it serves just code that reads the size. Each size sets the lowest byte of a four-byte number,
// which limits it to 255.
std::string Png(uint8 Width, uint8 Height)
{
    const unsigned char Header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',  0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    Width, 0, 0, 0, Height};
    return std::string(reinterpret_cast<const char*>(Header), sizeof(Header));
}

// A 4 x 2 map of 64-pixel tiles over a 3-tile set; tile 1 is "gem", the second layer has flipped tiles.
void WriteBoard(const FTempFolder& Content)
{
    // 192 x 64 pixels hold three 64-pixel tiles in one row, as tilecount and columns say below.
    Content.Write("Textures/T_Tiles.png", Png(192, 64));
    Content.Write("Maps/Tiles.tsj", R"({"type": "tileset", "name": "Tiles", "tilewidth": 64, "tileheight": 64,
        "tilecount": 3, "columns": 3, "image": "../Textures/T_Tiles.png", "imagewidth": 192, "imageheight": 64,
        "tiles": [{"id": 1, "class": "gem"}]})");
    // A cell holds a global tile id: 0 is empty, and as firstgid is 1, the number 2 means tile 1,
    // the gem. The second layer adds Tiled's flip flags in the high bits: 2147483650 is 2^31 + 2
    // for horizontal, 1073741826 is 2^30 + 2 for vertical and 536870914 is 2^29 + 2 for diagonal,
    // all three on tile 1.
    Content.Write("Maps/Board.tmj", R"({"type": "map", "orientation": "orthogonal", "width": 4, "height": 2,
        "tilewidth": 64, "tileheight": 64, "infinite": false, "tilesets": [{"firstgid": 1, "source": "Tiles.tsj"}],
        "layers": [
          {"type": "tilelayer", "name": "base", "width": 4, "height": 2, "data": [1, 2, 2, 0, 3, 2, 1, 1]},
          {"type": "tilelayer", "name": "top", "width": 4, "height": 2, "visible": false,
           "data": [2147483650, 1073741826, 536870914, 0, 0, 0, 0, 0]}]})");
}
} // namespace

TEST(PaperTileMap, ReadsLayersTilesFlagsAndUserDataFromATiledMap)
{
    FTempFolder Content;
    WriteBoard(Content);
    FLogCapture Log;
    FAssetManager Assets(Content.Path());
    // Comes before the first load, so that maps and tile sets have their loaders. The sprite tests
    // load only textures and do without it.
    RegisterPaper2DAssetLoaders(Assets);

    auto* Map = Assets.LoadObject<UPaperTileMap>("/Game/Maps/Board");
    ASSERT_NE(Map, nullptr) << Log.Joined();
    EXPECT_EQ(Map->GetMapWidth(), 4);
    ASSERT_EQ(Map->GetTileLayers().size(), 2u);
    const UPaperTileLayer* Base = Map->GetTileLayers()[0];
    EXPECT_EQ(Base->GetLayerName(), FText::FromString("base"));
    // Column first, then row: this is the second number of the layer's data.
    const FPaperTileInfo Gem = Base->GetCell(1, 0);
    ASSERT_TRUE(Gem.IsValid());
    EXPECT_EQ(Gem.GetTileIndex(), 1);
    EXPECT_EQ(Gem.TileSet->GetTileUserData(Gem.GetTileIndex()), FName("gem"));
    EXPECT_TRUE(Gem.TileSet->GetTileUserData(0).IsNone());
    EXPECT_FALSE(Base->GetCell(3, 0).IsValid()) << "an empty cell";
    EXPECT_EQ(Base->GetCell(3, 0).PackedTileIndex, INDEX_NONE);
    EXPECT_FALSE(Base->GetCell(9, 9).IsValid()) << "outside the layer";

    const UPaperTileLayer* Top = Map->GetTileLayers()[1];
    EXPECT_TRUE(Top->IsHiddenInGame());
    EXPECT_TRUE(Top->GetCell(0, 0).HasFlag(PaperTileFlipHorizontal));
    EXPECT_TRUE(Top->GetCell(1, 0).HasFlag(PaperTileFlipVertical));
    EXPECT_TRUE(Top->GetCell(2, 0).HasFlag(PaperTileFlipDiagonal));
    EXPECT_EQ(Top->GetCell(2, 0).GetTileIndex(), 1) << "the index without its flags";

    FIntPoint Origin;
    // Tile 2 starts 2 x 64 = 128 pixels into the picture. Index 3 is one past the last tile and is
    // refused.
    ASSERT_TRUE(Gem.TileSet->GetTileOrigin(2, Origin));
    EXPECT_EQ(Origin, FIntPoint(128, 0));
    EXPECT_FALSE(Gem.TileSet->GetTileOrigin(3, Origin));
    EXPECT_EQ(Assets.LoadObject<UPaperTileSet>("/Game/Maps/Tiles"), Gem.TileSet)
        << "a tile set file is one asset, whoever names it";
    EXPECT_EQ(Gem.TileSet->GetTileSheetTexture(), Assets.LoadObject("/Game/Textures/T_Tiles"))
        << "a picture named by its file is the asset its path names";
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

TEST(PaperTileMap, ATileSetFileAndAPictureOfOneNamePreloadWithoutComplaint)
{
    FTempFolder Content;
    WriteBoard(Content);
    // This picture lies beside Tiles.tsj, and without their extensions both files are
    // /Game/Maps/Tiles. Loading everything must still give one object for each of them.
    Content.Write("Maps/Tiles.png", Png(192, 64));
    FLogCapture Log;
    FAssetManager Assets(Content.Path());
    RegisterPaper2DAssetLoaders(Assets);

    const std::vector<UObject*> Loaded = Assets.LoadAllAssets();
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
    auto* Map = Assets.LoadObject<UPaperTileMap>("/Game/Maps/Board");
    ASSERT_NE(Map, nullptr) << Log.Joined();
    const UPaperTileSet* TileSet = Map->GetTileLayers()[0]->GetCell(0, 0).TileSet;
    EXPECT_NE(std::find(Loaded.begin(), Loaded.end(), TileSet), Loaded.end()) << "one object per file";
    EXPECT_NE(std::find(Loaded.begin(), Loaded.end(), Assets.LoadObject("/Game/Textures/T_Tiles")),
              Loaded.end());
    EXPECT_EQ(Loaded.size(), 4u) << "the map, the tile set and both pictures";
}

TEST(PaperTileMap, TileCornersAndBoundsAgreeInTheComponentsSpace)
{
    FTempFolder Content;
    WriteBoard(Content);
    FAssetManager Assets(Content.Path());
    RegisterPaper2DAssetLoaders(Assets);
    auto* World = NewObject<UWorld>();
    auto* Actor = World->SpawnActor<AActor>();
    auto* Component = NewObject<UPaperTileMapComponent>(Actor, nullptr, "TileMap");
    Actor->SetRootComponent(Component);
    Component->SetTileMap(Assets.LoadObject<UPaperTileMap>("/Game/Maps/Board"));
    Actor->SetActorLocation({-100, 5, 50});

    // Column 3 is 3 x 64 = 192 along X, and row 1 is 64 down, as rows run towards negative Z. The
    // last argument asks for world space, which adds the actor's location: 192 - 100 = 92, 0 + 5 =
    // 5 and -64 + 50 = -14.
    EXPECT_EQ(Component->GetTileCornerPosition(3, 1, 0, false), FVector(192, 0, -64));
    EXPECT_EQ(Component->GetTileCornerPosition(3, 1, 0, true), FVector(92, 5, -14));
    const FBox Local = Component->CalcLocalBounds();
    // The map hangs from its top left corner: 4 x 64 = 256 to the right and 2 x 64 = 128 down,
    // flat in Y.
    EXPECT_EQ(Local.Min, FVector(0, 0, -128));
    EXPECT_EQ(Local.Max, FVector(256, 0, 0));
    World->CleanupWorld();
    World->MarkPendingKill();
    CollectGarbage();
}

TEST(PaperTileMap, AMapWhosePictureCannotBeLoadedIsRefusedWithTheReason)
{
    // Cut off inside the tile set's entry. The TileSet text of a case supplies the rest and closes
    // the open brackets.
    const std::string Map = R"({"type": "map", "orientation": "orthogonal", "width": 1, "height": 1,
        "tilewidth": 64, "tileheight": 64, "infinite": false, "layers": [], "tilesets": [{"firstgid": 1, )";
    const std::string Embedded = R"("name": "T", "tilewidth": 64, "tileheight": 64, "tilecount": 1,
        "columns": 1, "imagewidth": 64, "imageheight": 64, "image": )";
    struct FCase
    {
        const char* What;
        std::string TileSet;
        const char* Message;
    };
    // In the last two cases a file names itself as its picture, so loading the picture leads back
    // to a load that is still under way. That has to end in an error and not in endless recursion.
    const FCase Cases[] = {
        {"a missing picture", Embedded + R"("Missing.png"}]})",
         "content/Maps/Board.tmj: the tile set picture 'content/Maps/Missing.png' cannot be loaded: there is "
         "no such file in the content"},
        {"the map as its own picture", Embedded + R"("Board.tmj"}]})",
         "the tile set picture 'content/Maps/Board.tmj' cannot be loaded: content/Maps/Board.tmj: refers "
         "back to itself"},
        {"a tile set file as its own picture", R"("source": "Tiles.tsj"}]})",
         "content/Maps/Board.tmj: content/Maps/Tiles.tsj: the tile set picture 'content/Maps/Tiles.tsj' "
         "cannot be loaded"},
    };
    for (const FCase& Case : Cases)
    {
        FTempFolder Content;
        Content.Write("Maps/Board.tmj", Map + Case.TileSet);
        // Written for every case, though only the third refers to it. The braces make a whole tile
        // set file of the same text that the other cases embed in the map.
        Content.Write("Maps/Tiles.tsj", "{" + Embedded + R"("Tiles.tsj"})");
        FLogCapture Log;
        FAssetManager Assets(Content.Path());
        RegisterPaper2DAssetLoaders(Assets);
        EXPECT_EQ(Assets.LoadObject("/Game/Maps/Board"), nullptr) << Case.What;
        EXPECT_TRUE(Log.Contains(Case.Message)) << Case.What << "\n" << Log.Joined();
    }
}

TEST(PaperSprite, IsAsLargeAsItsTextureAndCentredOnItsComponent)
{
    FTempFolder Content;
    Content.Write("Textures/T_Gem.png", Png(128, 96));
    FAssetManager Assets(Content.Path());
    auto* Sprite = NewObject<UPaperSpriteComponent>();
    EXPECT_FALSE(Sprite->CalcLocalBounds().bIsValid) << "no texture, no size";
    auto* Material = UMaterialInstanceDynamic::Create(nullptr, Sprite);
    Material->SetTextureParameterValue("Texture", Assets.LoadObject<UTexture2D>("/Game/Textures/T_Gem"));
    Sprite->SetMaterial(0, Material);
    const FBox Bounds = Sprite->CalcLocalBounds();
    // Half of the 128 x 96 picture lies on either side of the component: 64 in X and 48 in Z.
    EXPECT_EQ(Bounds.Min, FVector(-64, 0, -48));
    EXPECT_EQ(Bounds.Max, FVector(64, 0, 48));
    Sprite->MarkPendingKill();
    CollectGarbage();
}

// A sprite keeps what it read from its material; each change that alters what it draws must reach the
// next frame: the picture, its size and the colour, whichever material of the chain changed.
TEST(PaperSprite, WhatItDrawsFollowsEveryChangeOfItsMaterials)
{
    FTempFolder Content;
    Content.Write("Textures/T_Small.png", Png(16, 8));
    Content.Write("Textures/T_Large.png", Png(64, 32));
    FAssetManager Assets(Content.Path());
    auto* Small = Assets.LoadObject<UTexture2D>("/Game/Textures/T_Small");
    auto* Large = Assets.LoadObject<UTexture2D>("/Game/Textures/T_Large");
    // Change is applied to a new sprite and its two materials; Texture and Alpha are what the
    // sprite must draw afterwards.
    struct FCase
    {
        const char* What;
        std::function<void(UPaperSpriteComponent&, UMaterialInstanceDynamic& Parent,
                           UMaterialInstanceDynamic& Instance)>
            Change;
        UTexture2D* Texture;
        float Alpha;
    };
    // Each case starts with the small picture at opacity 0.5, and the alpha drawn is the tint's
    // alpha times the opacity: 0.25 x 0.5 = 0.125 for the parent's tint, 0.75 x 0.5 = 0.375 for
    // the instance's. With the parent itself in the slot the instance's opacity no longer counts,
    // so alpha is 1. Once the instance is gone there is no picture, and alpha is 1 too.
    const FCase Cases[] = {
        {"the parent's tint, which the instance reads through",
         [](auto&, auto& Parent, auto&) {
             Parent.SetVectorParameterValue(NAME_SpriteTint, {1.f, 1.f, 1.f, 0.25f});
         },
         Small, 0.125f},
        {"the parent's picture",
         [&](auto&, auto& Parent, auto&) { Parent.SetTextureParameterValue(NAME_SpriteTexture, Large); },
         Large, 0.5f},
        {"the instance's own picture",
         [&](auto&, auto&, auto& Instance) { Instance.SetTextureParameterValue(NAME_SpriteTexture, Large); },
         Large, 0.5f},
        {"the instance's tint",
         [](auto&, auto&, auto& Instance) {
             Instance.SetVectorParameterValue(NAME_SpriteTint, {1.f, 1.f, 1.f, 0.75f});
         },
         Small, 0.375f},
        {"another material in the slot",
         [](auto& Sprite, auto& Parent, auto&) { Sprite.SetMaterial(0, &Parent); }, Small, 1.f},
        {"the material gone", [](auto&, auto&, auto& Instance) { Instance.MarkPendingKill(); }, nullptr, 1.f},
    };
    for (const FCase& Case : Cases)
    {
        auto* Sprite = NewObject<UPaperSpriteComponent>();
        // Parent holds the picture and Instance only the opacity, so the sprite gets its picture
        // through the chain until the instance is given one of its own.
        auto* Parent = UMaterialInstanceDynamic::Create(nullptr, Sprite);
        Parent->SetTextureParameterValue(NAME_SpriteTexture, Small);
        auto* Instance = UMaterialInstanceDynamic::Create(Parent, Sprite);
        Instance->SetScalarParameterValue(NAME_SpriteOpacity, 0.5f);
        Sprite->SetMaterial(0, Instance);
        // These reads also make the sprite take in its material before the change. Without them
        // there would be nothing out of date to catch, and a missed update could pass unseen.
        ASSERT_EQ(Sprite->GetDrawing().Texture, Small) << Case.What;
        ASSERT_FLOAT_EQ(Sprite->GetDrawing().Color.A, 0.5f) << Case.What;

        Case.Change(*Sprite, *Parent, *Instance);
        const UPaperSpriteComponent::FDrawing Drawing = Sprite->GetDrawing();
        EXPECT_EQ(Drawing.Texture, Case.Texture) << Case.What;
        EXPECT_EQ(Sprite->GetSpriteTexture(), Case.Texture) << Case.What;
        EXPECT_FLOAT_EQ(Drawing.Color.A, Case.Alpha) << Case.What;
        EXPECT_EQ(Sprite->GetDrawColor(), Drawing.Color) << Case.What;
        EXPECT_EQ(Drawing.Bounds.bIsValid, Case.Texture != nullptr) << Case.What;
        if (Case.Texture != nullptr)
        {
            // Half the picture's size: 32 and 16 for the large one, 8 and 4 for the small one. The
            // sprite has not been moved from the origin, so GetBounds must agree with the local
            // box.
            const FVector Half(Case.Texture->GetSizeX() * 0.5f, 0.f, Case.Texture->GetSizeY() * 0.5f);
            EXPECT_EQ(Drawing.Bounds.Max, Half) << Case.What;
            EXPECT_EQ(Sprite->GetBounds().Min, -Half) << Case.What;
        }
        Sprite->MarkPendingKill();
        CollectGarbage();
    }
}
