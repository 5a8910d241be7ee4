/*
 * Checks how a board of cells is worked out from a Tiled map. A test describes layers of tile
 * numbers; the fixture writes them as a map file, loads it through an asset manager, gives it to a
 * tile map actor and builds a grid with settings read from JSON. The tests then look at the cells,
 * their order, state and location, and at the messages logged when no board can be made. One grid
 * exists at a time, so a reference returned by the fixture ends with the next build.
 */
#include "game/board/TilemapGrid.h"
#include "assets/AssetManager.h"
#include "core/Log.h"
#include "core/PropertyReader.h"
#include "game/board/Tilemap.h"
#include "game/data/GridData_TilemapBased.h"
#include "paper2d/Paper2DAssets.h"
#include "paper2d/PaperTileMapComponent.h"
#include "support/TempFolder.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
// A gid is the set's firstgid plus the tile's own id: with firstgid 1, tile 0 is 1 and tile 1 is
// 2. A gid of 0 means no tile.
constexpr uint32 Gem = 1;
constexpr uint32 Plain = 2;

// Boards of 32-pixel tiles over a two-tile set: gid 1 is "gem", gid 2 has no class.
class TilemapGridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const unsigned char Png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                     'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 32};
        // The length is passed along because the bytes contain zeros, at which a plain C string
        // would end.
        Content.Write("T_Tiles.png", std::string(reinterpret_cast<const char*>(Png), sizeof(Png)));
        World = NewObject<UWorld>();
    }
    // The world is cleaned up and marked before the collection, so that the collection can take
    // it. Grid and asset manager are members and still exist at this point.
    void TearDown() override
    {
        World->CleanupWorld();
        World->MarkPendingKill();
        CollectGarbage();
    }

    // A grid over a map of Width x Height tiles with the given layers, read with the given settings.
    FTilemapGrid& Build(int32 Width, int32 Height,
                        const std::vector<std::pair<std::string, std::vector<uint32>>>& Layers,
                        const char* Settings = "{}")
    {
        FJson Map = {{"type", "map"},     {"orientation", "orthogonal"},
                     {"width", Width},    {"height", Height},
                     {"tilewidth", 32},   {"tileheight", 32},
                     {"infinite", false}, {"layers", FJson::array()}};
        // The class sits on tile id 0 alone; tile id 1 is not listed and so has none.
        Map["tilesets"] = FJson::parse(R"([{"firstgid": 1, "name": "T", "tilewidth": 32, "tileheight": 32,
            "tilecount": 2, "columns": 2, "image": "T_Tiles.png", "imagewidth": 64, "imageheight": 32,
            "tiles": [{"id": 0, "class": "gem"}]}])");
        for (const auto& [Name, Cells] : Layers)
        {
            Map["layers"].push_back({{"type", "tilelayer"},
                                     {"name", Name},
                                     {"width", Width},
                                     {"height", Height},
                                     {"data", Cells}});
        }
        // A new number for each map, so a second build within one test gets its own file and asset
        // path.
        Content.Write("Board" + std::to_string(++Maps) + ".tmj", Map.dump());
        return BuildFrom("/Game/Board" + std::to_string(Maps), Settings);
    }

    // A grid over the map at MapPath in the content as written so far.
    FTilemapGrid& BuildFrom(const std::string& MapPath, const char* Settings = "{}")
    {
        Assets = std::make_unique<FAssetManager>(Content.Path());
        // The loaders have to be registered before the map is requested below, as it is they that
        // turn the files into assets.
        RegisterPaper2DAssetLoaders(*Assets);
        // The actor stands at X = 100, so a cell location that forgot the actor's place would be
        // off by 100.
        auto* Tilemap = World->SpawnActor<ATilemap>(ATilemap::StaticClass(), FTransform(FVector(100, 0, 0)));
        Tilemap->GetTileMapComponent()->SetTileMap(Assets->LoadObject<UPaperTileMap>(MapPath));
        auto* Data = NewObject<UGridData_TilemapBased>();
        // Only the settings named in the JSON are changed. With the empty default the tests rely
        // on the layer "base" and on blocks of 2 x 2 tiles.
        FPropertyReadContext Context("settings", EPropertyTarget::Defaults, false);
        ReadProperties(Data, Data->GetClass(), FJson::parse(Settings), Context);
        // Destroys the grid of an earlier call, and with it whatever a kept reference pointed to.
        Grid = std::make_unique<FTilemapGrid>(Data, nullptr, Tilemap);
        Grid->Build();
        return *Grid;
    }

    // The list goes row by row, so tile (x, y) is at index y * Width + x.
    static std::vector<uint32> Filled(int32 Width, int32 Height, uint32 Gid)
    {
        return std::vector<uint32>(static_cast<size_t>(Width * Height), Gid);
    }

    // Members are destroyed from the last to the first: the grid goes before the asset manager,
    // and the manager before the folder it reads from.
    FLogCapture Log;
    FTempFolder Content;
    std::unique_ptr<FAssetManager> Assets;
    std::unique_ptr<FTilemapGrid> Grid;
    UWorld* World = nullptr;
    int32 Maps = 0;
};
} // namespace

TEST_F(TilemapGridTest, OneCellPerBlockColumnByColumnAtTheBlocksCentre)
{
    const FTilemapGrid& Board = Build(8, 8, {{"base", Filled(8, 8, Gem)}});
    // 8 tiles in blocks of 2 make 4 cells each way, numbered -1 to 2. The size is the last index
    // plus one, hence 3 and not 4, and the step is 2 * 32 = 64.
    EXPECT_EQ(Board.GetCells().Num(), 16);
    EXPECT_EQ(Board.GetSize(), FIntPoint(3, 3));
    EXPECT_EQ(Board.GetCellStep(), FVector(64, 0, 64));
    std::vector<FIntPoint> Order;
    for (const auto& [Cell, Value] : Board.GetCells())
    {
        Order.push_back(Cell);
    }
    EXPECT_EQ(Order.front(), FIntPoint(-1, -1));
    EXPECT_EQ(Order[1], FIntPoint(-1, 0)) << "rows within a column first";
    EXPECT_EQ(Order[4], FIntPoint(0, -1));
    // Cell (0, 0) is the block of tiles 2..3; tile (3, 3) has its corner where the four tiles meet.
    EXPECT_EQ(Board.GetCellLocation({0, 0}), FVector(100 + 96, 0, -96));
    EXPECT_EQ(Board.GetCellState({0, 0}), ECellState::Free);
    EXPECT_EQ(Board.GetCellState({-3, 5}), ECellState::Free) << "off the board reads as free";
    // Off the board the location is simply the index times the step, -3 * 64 and 5 * 64, without
    // the actor's X of 100.
    EXPECT_EQ(Board.GetCellLocation({-3, 5}), FVector(-192, 0, 320));
}

// Rules keep what they work out from the cells until the grid is built again: each build counts.
TEST_F(TilemapGridTest, EveryBuildIsCounted)
{
    FTilemapGrid& Board = Build(8, 8, {{"base", Filled(8, 8, Gem)}});
    EXPECT_EQ(Board.GetBuildCount(), 1);
    // Building again on the same object counts as well; no new map or grid is needed.
    Board.Build();
    EXPECT_EQ(Board.GetBuildCount(), 2);
}

TEST_F(TilemapGridTest, TheLastTileOfABlockDecidesItsState)
{
    // 6 x 6 tiles: block (0, 0) is tiles 2..3; its last tile is (3, 3).
    std::vector<uint32> Cells = Filled(6, 6, Gem);
    // Index 3 * 6 + 3 is tile (3, 3). Here three tiles of the block are gems and the last is not,
    // and the block is blocked.
    Cells[3 * 6 + 3] = Plain;
    std::vector<uint32> LastOnly = Filled(6, 6, Plain);
    // The reverse case: the last tile alone is a gem. Its top bit is Tiled's flip flag and must be
    // masked off before the tile is looked up.
    LastOnly[3 * 6 + 3] = Gem | 0x80000000u;
    // Tiles (5, 1) and (1, 5) are the last ones of blocks (1, -1) and (-1, 1).
    LastOnly[1 * 6 + 5] = Gem;
    LastOnly[5 * 6 + 1] = Gem;
    EXPECT_EQ(Build(6, 6, {{"base", Cells}}).GetCellState({0, 0}), ECellState::Blocked);
    EXPECT_EQ(Build(6, 6, {{"base", LastOnly}}).GetCellState({0, 0}), ECellState::Free)
        << "a flipped tile is judged by its index";
    EXPECT_EQ(Build(6, 6, {{"base", Filled(6, 6, 0)}}).GetCellState({0, 0}), ECellState::Blocked)
        << "no tile";
}

// Tiled keeps a tile set and its picture under one name (tiles.tsj, tiles.png), beside the map or in a
// folder of their own.
TEST_F(TilemapGridTest, ALevelsTileSetAndPictureMayShareANameWhereverTheyLie)
{
    struct FCase
    {
        const char* TileSetFolder;
        const char* Source;
    };
    // Source is relative to the map's folder, Levels/Meadow: first the set lies beside the map,
    // then in a neighbouring folder.
    const FCase Cases[] = {{"Levels/Meadow/", "tiles.tsj"}, {"Levels/Tiles/", "../Tiles/tiles.tsj"}};
    for (const FCase& Case : Cases)
    {
        const std::filesystem::path Picture = Content.Path() / "T_Tiles.png";
        std::filesystem::create_directories(Content.Path() / Case.TileSetFolder);
        // tiles.png and tiles.tsj now differ in their extension alone, so an asset path without
        // extension would fit both of them.
        std::filesystem::copy_file(Picture, Content.Path() / Case.TileSetFolder / "tiles.png");
        Content.Write(
            std::string(Case.TileSetFolder) + "tiles.tsj",
            R"({"type": "tileset", "name": "tiles", "tilewidth": 32, "tileheight": 32, "tilecount": 2,
            "columns": 2, "image": "tiles.png", "imagewidth": 64, "imageheight": 32,
            "tiles": [{"id": 0, "class": "gem"}]})");
        FJson Map = {{"type", "map"},    {"orientation", "orthogonal"},
                     {"width", 8},       {"height", 8},
                     {"tilewidth", 32},  {"tileheight", 32},
                     {"infinite", false}};
        // An external set: the map holds just the first gid and the file, while tile size and
        // classes come from the .tsj.
        Map["tilesets"] = {{{"firstgid", 1}, {"source", Case.Source}}};
        Map["layers"] = {{{"type", "tilelayer"},
                          {"name", "base"},
                          {"width", 8},
                          {"height", 8},
                          {"data", Filled(8, 8, Gem)}}};
        Content.Write("Levels/Meadow/Meadow.tmj", Map.dump());

        const FTilemapGrid& Board = BuildFrom("/Game/Levels/Meadow/Meadow");
        EXPECT_EQ(Board.GetCells().Num(), 16) << Case.Source << "\n" << Log.Joined();
        EXPECT_EQ(Board.GetCellState({0, 0}), ECellState::Free) << Case.Source;
        EXPECT_FALSE(Log.HasErrors()) << Case.Source << "\n" << Log.Joined();
        // Otherwise the second case could still find the tile set that the first one put beside
        // the map.
        std::filesystem::remove_all(Content.Path() / "Levels");
    }
}

TEST_F(TilemapGridTest, ReadsTheFirstLayerOfTheBoardsName)
{
    // The decor layer, or the second "base", would make the cell free. Blocked shows that the name
    // is matched and that the first match wins.
    const FTilemapGrid& Board = Build(
        6, 6, {{"decor", Filled(6, 6, Gem)}, {"base", Filled(6, 6, Plain)}, {"base", Filled(6, 6, Gem)}});
    EXPECT_EQ(Board.GetCellState({0, 0}), ECellState::Blocked);
    EXPECT_EQ(
        Build(6, 6, {{"lower", Filled(6, 6, Gem)}}, R"({"TileMapLayerName": "lower"})").GetCellState({0, 0}),
        ECellState::Free);
}

TEST_F(TilemapGridTest, BoardsThatCannotGiveCellsStayEmptyWithAMessage)
{
    struct FCase
    {
        const char* Name;
        int32 Width;
        const char* Settings;
        const char* Message;
    };
    const FCase Cases[] = {
        {"no such layer", 4, R"({"TileMapLayerName": "board"})", "has no layer named 'board'"},
        {"offset 0", 4, R"({"TileMapOffset": 0})", "TileMapOffset is 0, but a cell needs at least 1 tile"},
        {"offset -2", 4, R"({"TileMapOffset": -2})", "TileMapOffset is -2"},
        {"a single row of cells", 2, "{}", "has no cells (1, 0) and (0, 1)"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A message left over from the case before must not satisfy this one.
        Log.Clear();
        const FTilemapGrid& Board =
            Build(Case.Width, 4, {{"base", Filled(Case.Width, 4, Gem)}}, Case.Settings);
        // Failure is complete: no cells, and size and step both zero, not a half-built board.
        EXPECT_TRUE(Board.GetCells().IsEmpty());
        EXPECT_EQ(Board.GetSize(), FIntPoint(0, 0));
        EXPECT_EQ(Board.GetCellStep(), FVector());
        EXPECT_TRUE(Log.Contains(Case.Message)) << Log.Joined();
    }
    // Three tiles become cells -1, 0 and 1, so the size is again the last index plus one, 2.
    const FTilemapGrid& Offset1 = Build(3, 3, {{"base", Filled(3, 3, Gem)}}, R"({"TileMapOffset": 1})");
    EXPECT_EQ(Offset1.GetSize(), FIntPoint(2, 2)) << "offset 1: every tile its own cell, from -1";
}
