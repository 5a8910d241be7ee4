/*
 * Checks LoadTiledMap on maps that are built as JSON, written to a temporary content folder and
 * read back. Small builders give a valid board, tile set and layer, and each test changes just the
 * part it is about. The encoding helpers turn the same cells into base64, zlib and gzip data, so
 * every form can be compared with BoardCells. Loading fills the fixture's Map or, on failure, its
 * Error; tile ids are then resolved to a tile set, a local id and flips.
 */
#include "assets/TiledMap.h"
#include "core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace
{
// Board.tmj is 4 × 2 tiles over one embedded tile set of 8 tiles; some cells are flipped.
const std::vector<uint32> BoardCells = {
    1, 2 | TiledFlipHorizontal, 3 | TiledFlipVertical | TiledFlipDiagonal, 0, 4, 5, 6, 8 | TiledFlipMask};

// Writes each cell as four bytes, lowest first, the layout of the binary layer data: a cell of 4
// becomes 4, 0, 0, 0. The 8 cells of the board give the 32 bytes that the size messages below
// mention.
std::string LittleEndian(const std::vector<uint32>& Cells)
{
    std::string Bytes;
    for (const uint32 Cell : Cells)
    {
        for (int32 Shift = 0; Shift < 32; Shift += 8)
        {
            Bytes.push_back(static_cast<char>((Cell >> Shift) & 0xFF));
        }
    }
    return Bytes;
}

// Encodes three bytes at a time into four digits of 6 bits each and pads the last group with '='.
// The 32 bytes of the board make ten full groups and one of 2 bytes, so 44 characters in all.
std::string Base64(const std::string& Bytes)
{
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string Text;
    for (size_t Index = 0; Index < Bytes.size(); Index += 3)
    {
        const size_t Count = std::min<size_t>(3, Bytes.size() - Index);
        uint32 Group = 0;
        for (size_t Byte = 0; Byte < 3; ++Byte)
        {
            // Bytes past the end count as zero. The cast to uint8 matters where char is signed: a
            // byte such as 0xFF would otherwise widen to a negative number and overwrite the bytes
            // already in Group.
            Group = Group << 8 | (Byte < Count ? static_cast<uint8>(Bytes[Index + Byte]) : 0u);
        }
        for (size_t Digit = 0; Digit < 4; ++Digit)
        {
            // Count bytes fill Count + 1 digits, hence the <=. With 2 bytes left, digits 0 to 2
            // are written and the fourth is '='. The shifts run 18, 12, 6, 0.
            Text.push_back(Digit <= Count ? Digits[(Group >> (18 - 6 * Digit)) & 63] : '=');
        }
    }
    return Text;
}

// WindowBits 15 writes a zlib stream, 16 + 15 a gzip one.
std::string Deflate(const std::string& Bytes, int WindowBits)
{
    z_stream Stream{};
    EXPECT_EQ(deflateInit2(&Stream, Z_BEST_COMPRESSION, Z_DEFLATED, WindowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH can reach the end
    // of the stream; the string is cut to the real length afterwards.
    std::string Packed(deflateBound(&Stream, Bytes.size()), '\0');
    // zlib declares its input pointer without const but does not write through it when deflating.
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes.data()));
    Stream.avail_in = static_cast<uInt>(Bytes.size());
    Stream.next_out = reinterpret_cast<Bytef*>(Packed.data());
    Stream.avail_out = static_cast<uInt>(Packed.size());
    EXPECT_EQ(deflate(&Stream, Z_FINISH), Z_STREAM_END);
    Packed.resize(Stream.total_out);
    deflateEnd(&Stream);
    return Packed;
}
std::string Zlib(const std::string& Bytes)
{
    return Deflate(Bytes, MAX_WBITS);
}
std::string Gzip(const std::string& Bytes)
{
    return Deflate(Bytes, 16 + MAX_WBITS);
}

// Covers tile ids 1 to 8: firstgid 1 and 8 tiles. Of the two described tiles one carries its class
// under "type" and the other under "class", as both keys have to be read. The image path is
// relative to the map's folder, Maps.
FJson TileSet()
{
    return {{"firstgid", 1},
            {"name", "gems"},
            {"image", "../Textures/gems.png"},
            {"columns", 4},
            {"tilecount", 8},
            {"tilewidth", 32},
            {"tileheight", 32},
            {"margin", 1},
            {"spacing", 2},
            {"tiles", FJson::array({{{"id", 0}, {"type", "gem"}}, {{"id", 5}, {"class", "rock"}}})}};
}

// The size is fixed at 4 by 2 to match Board(), so a list of another length than 8 makes a faulty
// layer. Data may also be a string, as Base64Layer uses it.
FJson Layer(const std::string& Name, FJson Data = BoardCells)
{
    return {{"type", "tilelayer"}, {"name", Name}, {"width", 4}, {"height", 2}, {"data", std::move(Data)}};
}

// Bytes must already be packed in the way Compression names; nothing here checks that, which lets
// the tests pair gzip data with the name zlib. An empty name stands for uncompressed data.
FJson Base64Layer(const std::string& Compression, const std::string& Bytes)
{
    FJson Result = Layer("base", Base64(Bytes));
    Result["encoding"] = "base64";
    Result["compression"] = Compression;
    return Result;
}

// Without arguments this is a complete map that loads. Tests replace the layers, the tile sets or
// single fields of it.
FJson Board(FJson Layers = FJson::array({Layer("base")}), FJson TileSets = FJson::array({TileSet()}))
{
    return {{"type", "map"},     {"orientation", "orthogonal"},
            {"infinite", false}, {"width", 4},
            {"height", 2},       {"tilewidth", 32},
            {"tileheight", 32},  {"tilesets", TileSets},
            {"layers", Layers}};
}

class TiledMapTest : public testing::Test
{
protected:
    // Puts the file below the content folder, not directly into Temp, and returns its full path.
    std::filesystem::path Write(const std::string& Relative, const std::string& Text) const
    {
        return Temp.Write("content/" + Relative, Text);
    }
    // Rewrites the same Board.tmj on every call, so a test can load several maps in turn. Map and
    // Error are shared between those calls as well.
    bool Load(const FJson& Json)
    {
        return LoadTiledMap(Write("Maps/Board.tmj", Json.dump()), Content, Map, Error);
    }

    // Temp must stay before Content, whose initialiser calls Temp.Path(): members are initialised
    // in the order they are declared. Keeping the content one level below Temp leaves room for
    // files that exist but lie outside it.
    FTempFolder Temp;
    std::filesystem::path Content = Temp.Path() / "content";
    FTiledMap Map;
    std::string Error;
    FLogCapture Log;
};
} // namespace

TEST_F(TiledMapTest, EveryEncodingGivesTheSameCellsWithTheirFlips)
{
    // One set of bytes feeds the three base64 forms, so a difference between cases can come only
    // from the decoding.
    const std::string Bytes = LittleEndian(BoardCells);
    const std::pair<const char*, FJson> Cases[] = {
        {"csv", Layer("base")},
        {"base64", Base64Layer("", Bytes)},
        {"base64 zlib", Base64Layer("zlib", Zlib(Bytes))},
        {"base64 gzip", Base64Layer("gzip", Gzip(Bytes))},
    };
    for (const auto& [Encoding, Data] : Cases)
    {
        ASSERT_TRUE(Load(Board(FJson::array({Data})))) << Encoding << ": " << Error;
        EXPECT_EQ(Map.Width, 4);
        EXPECT_EQ(Map.Height, 2);
        EXPECT_EQ(Map.TileWidth, 32);
        // Map still holds the previous case when the next one loads, so a single layer here also
        // shows that loading replaces the old layers instead of adding to them.
        ASSERT_EQ(Map.Layers.size(), 1u);
        EXPECT_EQ(Map.Layers[0].Cells, BoardCells) << Encoding;
    }
    // From here on Map is the one from the last case, gzip. Cells are stored row by row: (3, 1) is
    // index 1 * 4 + 3 = 7, the flipped tile 8.
    const FTiledLayer& Base = Map.Layers[0];
    EXPECT_EQ(Base.GetCell(2, 0), 3 | TiledFlipVertical | TiledFlipDiagonal);
    EXPECT_EQ(Base.GetCell(3, 1), 8 | TiledFlipMask);
    // Index 4 exists and holds tile 4, the start of the second row, so x has to be checked against
    // the width and not just the index against the cell count.
    EXPECT_EQ(Base.GetCell(4, 0), 0u) << "outside the layer";

    // The cell is 2 with a flip bit. With the bit taken off, 2 minus firstgid 1 gives local id 1,
    // and the flip is returned separately.
    const std::optional<FTiledTileRef> Flipped = Map.ResolveGid(Base.GetCell(1, 0));
    ASSERT_TRUE(Flipped);
    EXPECT_EQ(Flipped->TileSetIndex, 0);
    EXPECT_EQ(Flipped->LocalId, 1u);
    EXPECT_EQ(Flipped->Flips, TiledFlipHorizontal);
    EXPECT_EQ(Map.ResolveGid(Base.GetCell(3, 1))->LocalId, 7u);
    EXPECT_FALSE(Map.ResolveGid(0)) << "an empty cell";
    EXPECT_FALSE(Map.ResolveGid(TiledFlipHorizontal)) << "an empty cell, flipped";
    EXPECT_FALSE(Map.ResolveGid(9)) << "beyond the tile set";
}

TEST_F(TiledMapTest, TileSetsKeepTheirTilesClassesAndImage)
{
    Write("Tiles/Walls.tsj", R"({"type": "tileset", "name": "walls", "image": "walls.png", "columns": 2,
        "tilecount": 4, "tilewidth": 16, "tileheight": 16, "tiles": [
        {"id": 3, "class": "wall", "properties": [{"name": "Hard", "type": "bool", "value": true}]},
        {"id": 9, "type": "gone"}]})");
    // The source is relative to the map's folder. firstgid stands in the map, not in the set's own
    // file; with 4 tiles the set covers ids 20 to 23, leaving 9 to 19 to no set.
    const FJson External = {{"firstgid", 20}, {"source", "../Tiles/Walls.tsj"}};
    // Uses ids from both sets, among them the last of the second one, 23, with a flip.
    FJson Cells = FJson::array({1, 6, 20, 23 | TiledFlipHorizontal, 0, 0, 0, 0});
    ASSERT_TRUE(Load(Board(FJson::array({Layer("base", Cells)}), FJson::array({TileSet(), External}))))
        << Error;

    ASSERT_EQ(Map.TileSets.size(), 2u);
    const FTiledTileSet& Gems = Map.TileSets[0].TileSet;
    EXPECT_EQ(Gems.Name, "gems");
    EXPECT_EQ(Gems.Columns, 4);
    EXPECT_EQ(Gems.TileCount, 8);
    EXPECT_EQ(Gems.Margin, 1);
    EXPECT_EQ(Gems.Spacing, 2);
    EXPECT_EQ(Gems.ImageFile, Content / "Textures/gems.png");
    EXPECT_EQ(Gems.GetTileClass(0), "gem") << "the class as Tiled 1.8 writes it";
    EXPECT_EQ(Gems.GetTileClass(5), "rock") << "the class as Tiled 1.9 writes it";
    EXPECT_EQ(Gems.GetTileClass(1), "");

    const FTiledMapTileSet& Walls = Map.TileSets[1];
    EXPECT_EQ(Walls.FirstGid, 20u);
    EXPECT_EQ(Walls.TileSet.TileWidth, 16);
    EXPECT_EQ(Walls.TileSet.ImageFile, Content / "Tiles/walls.png") << "relative to the tile set file";
    const FTiledTile* Wall = Walls.TileSet.FindTile(3);
    ASSERT_NE(Wall, nullptr);
    EXPECT_EQ(Wall->Class, "wall");
    ASSERT_EQ(Wall->Properties.size(), 1u);
    EXPECT_EQ(Wall->Properties[0].Name, "Hard");
    EXPECT_EQ(Wall->Properties[0].Value, true);
    // Tile 9 does not exist in a set of 4. Its entry is dropped with a message, and the map still
    // loads.
    EXPECT_EQ(Walls.TileSet.FindTile(9), nullptr) << "data of a tile the set no longer has";
    EXPECT_TRUE(Log.Contains("tile 9 lies beyond the 4 tiles")) << Log.Joined();

    // 23 without its flip bit lies in the set that starts at 20, so the local id is 3, the tile
    // whose class is "wall".
    const std::optional<FTiledTileRef> Corner = Map.ResolveGid(Map.Layers[0].GetCell(3, 0));
    ASSERT_TRUE(Corner);
    EXPECT_EQ(Corner->TileSetIndex, 1);
    EXPECT_EQ(Corner->LocalId, 3u);
    EXPECT_EQ(Corner->Flips, TiledFlipHorizontal);
    EXPECT_EQ(Map.TileSets[Corner->TileSetIndex].TileSet.GetTileClass(Corner->LocalId), "wall");
}

TEST_F(TiledMapTest, LayersKeepFileOrderAndGroupsPassOnOffsetOpacityAndVisibility)
{
    // Shares its name with the first layer but holds other cells, so the checks can tell the two
    // apart by content and order.
    FJson Hidden = Layer("base", FJson::array({2, 2, 2, 2, 2, 2, 2, 2}));
    Hidden["visible"] = false;
    FJson Inner = Layer("decor");
    Inner["offsetx"] = 4;
    Inner["opacity"] = 0.5;
    // Inner says nothing about visibility and has no offsety; what it ends up with there comes
    // from this group.
    const FJson Group = {{"type", "group"},
                         {"name", "art"},
                         {"offsetx", 10},
                         {"offsety", -2},
                         {"opacity", 0.5},
                         {"visible", false},
                         {"layers", FJson::array({Inner})}};
    const FJson Objects = {{"type", "objectgroup"}, {"name", "spawns"}, {"objects", FJson::array()}};
    ASSERT_TRUE(Load(Board(FJson::array({Layer("base"), Objects, Hidden, Group})))) << Error;

    // Four entries give three layers: the object group holds no tiles and is left out, and the art
    // group is replaced by the layer inside it.
    ASSERT_EQ(Map.Layers.size(), 3u);
    EXPECT_EQ(Map.Layers[0].Name, "base");
    EXPECT_EQ(Map.Layers[0].Cells, BoardCells) << "the first layer named 'base' comes first";
    EXPECT_TRUE(Map.Layers[0].bVisible);
    EXPECT_EQ(Map.Layers[1].Name, "base");
    EXPECT_EQ(Map.Layers[1].GetCell(0, 0), 2u);
    EXPECT_FALSE(Map.Layers[1].bVisible);
    const FTiledLayer& Decor = Map.Layers[2];
    EXPECT_EQ(Decor.Name, "decor");
    // Offsets add up and opacities multiply: 10 + 4 = 14, -2 + 0 = -2, and 0.5 * 0.5 = 0.25.
    EXPECT_EQ(Decor.Offset, FVector2D(14.f, -2.f));
    EXPECT_FLOAT_EQ(Decor.Opacity, 0.25f);
    EXPECT_FALSE(Decor.bVisible) << "inside a hidden group";
}

TEST_F(TiledMapTest, RefusesABadMapWithAMessageNamingWhatIsWrong)
{
    const std::string Bytes = LittleEndian(BoardCells);
    // Takes the JSON by value and returns the changed copy, so calls can be nested and the
    // builders' results stay whole. Without works the same way.
    auto WithField = [](FJson Json, const std::string& Key, FJson Value)
    {
        Json[Key] = std::move(Value);
        return Json;
    };
    auto Without = [](FJson Json, const std::string& Key)
    {
        Json.erase(Key);
        return Json;
    };
    // The layer stays valid, so the tile set is the only thing that can be refused.
    auto WithTileSet = [](FJson TileSetJson)
    { return Board(FJson::array({Layer("base")}), FJson::array({TileSetJson})); };
    std::string NotBase64 = Base64(Bytes);
    NotBase64[4] = '*';
    // Seven cells, one fewer than 4 × 2 needs.
    const FJson ShortCsv = FJson::array({1, 1, 1, 1, 1, 1, 1});
    struct FCase
    {
        const char* What;
        // Text rather than JSON, because the first case is not valid JSON and could not be held as
        // such.
        std::string Text;
        const char* Message;
    };
    // Several numbers sit just where a careless conversion would hide the mistake. 4294967297 cut
    // to 32 bits is 1, a valid width, and 4294967296 is 0, an empty cell, so ranges must be
    // checked before narrowing. Cell positions are column and row: index 4 is (0, 1). The megabyte
    // of zeros must be refused once it passes the expected 32 bytes. Tile id 9 is reported without
    // its flip bit. The overlapping set starts at 8, the last id of the first set, which ends at 1
    // + 8 - 1.
    const FCase Cases[] = {
        {"bad JSON", R"({"width": 4,)", "content/Maps/Board.tmj: not valid JSON"},
        {"not a map", WithField(Board(), "type", "tileset").dump(), "is a Tiled 'tileset', expected a map"},
        {"isometric", WithField(Board(), "orientation", "isometric").dump(),
         "content/Maps/Board.tmj: orientation 'isometric' is not supported; only orthogonal maps are read"},
        {"infinite", WithField(Board(), "infinite", true).dump(),
         "content/Maps/Board.tmj: is an infinite map; only maps of a fixed size are read"},
        {"chunks", Board(FJson::array({WithField(Layer("base"), "chunks", FJson::array())})).dump(),
         "layer 'base': is stored in chunks"},
        {"oversized width", WithField(Board(), "width", 5000).dump(),
         "content/Maps/Board.tmj: 'width' is 5000, expected a whole number from 1 to 4096"},
        {"huge width", WithField(Board(), "width", 4294967297u).dump(), "'width' is 4294967297, expected"},
        {"no width", Without(Board(), "width").dump(), "content/Maps/Board.tmj: has no 'width'"},
        {"zero tile height", WithField(Board(), "tileheight", 0).dump(), "'tileheight' is 0, expected"},
        {"layer of another size", Board(FJson::array({WithField(Layer("base"), "height", 3)})).dump(),
         "layer 'base': is 4 × 3 tiles, but the map is 4 × 2"},
        {"csv short", Board(FJson::array({Layer("base", ShortCsv)})).dump(),
         "content/Maps/Board.tmj: layer 'base': data holds 7 cells, expected 8"},
        {"negative cell", Board(FJson::array({Layer("base", {1, 1, -1, 1, 1, 1, 1, 1})})).dump(),
         "layer 'base': cell (2, 0) is -1, expected a tile id from 0 to 4294967295"},
        {"fractional cell", Board(FJson::array({Layer("base", {1, 1, 1, 1, 1.5, 1, 1, 1})})).dump(),
         "layer 'base': cell (0, 1) is 1.5, expected a tile id"},
        {"text cell", Board(FJson::array({Layer("base", {1, 1, 1, 1, 1, "1", 1, 1})})).dump(),
         "layer 'base': cell (1, 1) is a string, expected a tile id"},
        {"cell too big", Board(FJson::array({Layer("base", {1, 1, 1, 1, 1, 1, 1, 4294967296u})})).dump(),
         "layer 'base': cell (3, 1) is 4294967296, expected a tile id"},
        {"tile of no tile set",
         Board(FJson::array({Layer("base", {1, 1, 1, 1, 9 | TiledFlipVertical, 1, 1, 1})})).dump(),
         "layer 'base': cell (0, 1) holds tile id 9, which no tile set has"},
        {"truncated base64",
         Board(FJson::array({WithField(Base64Layer("", Bytes), "data", Base64(Bytes).substr(0, 41))})).dump(),
         "layer 'base': base64 data of 41 characters is cut short"},
        {"base64 of the wrong size", Board(FJson::array({Base64Layer("", Bytes.substr(0, 28))})).dump(),
         "layer 'base': base64 data decodes to 28 bytes, expected 32 bytes (8 cells of 4 bytes)"},
        {"not base64", Board(FJson::array({WithField(Base64Layer("", Bytes), "data", NotBase64)})).dump(),
         "base64 data holds a character that is not base64 at position 4"},
        {"zlib bomb", Board(FJson::array({Base64Layer("zlib", Zlib(std::string(1 << 20, '\0')))})).dump(),
         "layer 'base': zlib data inflates to more than 32 bytes (8 cells of 4 bytes)"},
        {"gzip too small", Board(FJson::array({Base64Layer("gzip", Gzip(Bytes.substr(0, 31)))})).dump(),
         "layer 'base': gzip data inflates to 31 bytes, expected 32 bytes"},
        {"zlib cut short", Board(FJson::array({Base64Layer("zlib", Zlib(Bytes).substr(0, 12))})).dump(),
         "layer 'base': zlib data is cut short: it stops after"},
        {"gzip read as zlib", Board(FJson::array({Base64Layer("zlib", Gzip(Bytes))})).dump(),
         "layer 'base': zlib data is damaged: incorrect header check"},
        {"stray bytes", Board(FJson::array({Base64Layer("zlib", Zlib(Bytes) + "xyz")})).dump(),
         "layer 'base': zlib data is followed by 3 stray bytes"},
        {"zstd", Board(FJson::array({Base64Layer("zstd", Bytes)})).dump(),
         "compression 'zstd' is not supported, expected zlib, gzip or none"},
        {"unknown layer type", Board(FJson::array({WithField(Layer("base"), "type", "wanglayer")})).dump(),
         "layer 'base': layer type 'wanglayer' is not known"},
        {"firstgid 0", WithTileSet(WithField(TileSet(), "firstgid", 0)).dump(),
         "tile set 0: 'firstgid' is 0, expected a whole number from 1 to 536870911"},
        {"tile width 0", WithTileSet(WithField(TileSet(), "tilewidth", 0)).dump(),
         "tile set 0: 'tilewidth' is 0, expected a whole number from 1 to 4096"},
        {"image collection", WithTileSet(Without(TileSet(), "image")).dump(),
         "tile set 0: has no 'image': only tile sets cut from one image are supported"},
        {"image outside", WithTileSet(WithField(TileSet(), "image", "../../../secret.png")).dump(),
         "tile set 0: image '../../../secret.png' lies outside the content folder"},
        {"tile described twice",
         WithTileSet(WithField(TileSet(), "tiles", FJson::array({{{"id", 1}}, {{"id", 1}, {"type", "gem"}}})))
             .dump(),
         "tile set 0: tile entry 1: tile 1 is described twice"},
        {"overlapping tile sets",
         Board(FJson::array({Layer("base")}), FJson::array({TileSet(), WithField(TileSet(), "firstgid", 8)}))
             .dump(),
         "tile set 1 starts at firstgid 8, among the ids of the sets before it"},
        {"missing tile set file", WithTileSet({{"firstgid", 1}, {"source", "Nowhere.tsj"}}).dump(),
         "content/Maps/Board.tmj: tile set 0: content/Maps/Nowhere.tsj: cannot be read"},
        {"XML tile set", WithTileSet({{"firstgid", 1}, {"source", "Gems.tsx"}}).dump(),
         "content/Maps/Gems.tsx: is an XML tile set; save it as a JSON tile set (.tsj)"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_FALSE(LoadTiledMap(Write("Maps/Board.tmj", Case.Text), Content, Map, Error)) << Case.What;
        // Searches for a fragment, since some cases give just the telling part and leave out the
        // file name in front.
        EXPECT_NE(Error.find(Case.Message), std::string::npos) << Case.What << " gave: " << Error;
    }
}

TEST_F(TiledMapTest, TileSetsOutsideTheContentAreNotRead)
{
    const FJson Outside = TileSet();
    // A complete tile set that could be loaded, so only its place can be the reason for refusing
    // it.
    const std::filesystem::path Stray = Temp.Write("Stray.tsj", Outside.dump());
    // Nothing has been written to Maps yet, and the link needs its folder to exist.
    std::filesystem::create_directories(Content / "Maps");
    std::filesystem::create_symlink(Stray, Content / "Maps/Linked.tsj");
    // Three ways to the same outside file: climbing up with '..', an absolute path, and a link
    // that lies inside the content. The last has a harmless name, so the check must follow links
    // before it compares folders.
    for (const std::string& Source :
         {std::string("../../Stray.tsj"), Stray.string(), std::string("Linked.tsj")})
    {
        const FJson External = {{"firstgid", 1}, {"source", Source}};
        EXPECT_FALSE(Load(Board(FJson::array({Layer("base")}), FJson::array({External})))) << Source;
        EXPECT_NE(Error.find("lies outside the content folder"), std::string::npos)
            << Source << " gave: " << Error;
    }
}
