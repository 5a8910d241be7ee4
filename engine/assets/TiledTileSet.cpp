/*
 * Reads a tile set from JSON and answers questions about its tiles by local id. LoadTiledTileSet
 * handles a set in a file of its own: it checks the path, parses the file and passes the JSON to
 * ReadTiledTileSet, which the map loader calls directly for embedded sets. That function reads the
 * grid and the image path first and the tile entries last, because ReadTiles measures ids against
 * the tile count. Only tiles the file describes get an entry, so a lookup can come back empty for
 * a tile that exists.
 */
#include "assets/TiledTileSet.h"

#include "assets/JsonFile.h"
#include "assets/TiledFieldReader.h"
#include "assets/TiledFiles.h"
#include "core/Format.h"
#include "core/Log.h"

namespace
{
constexpr int32 MaxTileSize = 4096;
constexpr int32 MaxTileSetSpacing = 4096;
// Far above what any picture holds; keeps every global tile id of a map within 32 bits.
constexpr int32 MaxTileCount = 1 << 24;

// Takes Error besides the tile's reader because each property gets a reader of its own, whose
// context extends the tile's.
bool ReadProperties(const FTiledFieldReader& Tile, std::vector<FTiledProperty>& Properties,
                    std::string& Error)
{
    const FJson* Field = Tile.Find("properties");
    if (!Field)
    {
        return true;
    }
    if (!Field->is_array())
    {
        return Tile.Fail(Format("'properties' is {}, expected an array", DescribeJsonKind(*Field)));
    }
    for (size_t Index = 0; Index < Field->size(); ++Index)
    {
        const FJson& Entry = (*Field)[Index];
        if (!Entry.is_object())
        {
            return Tile.Fail(Format("property {} is {}, expected an object", Index, DescribeJsonKind(Entry)));
        }
        const FTiledFieldReader Reader(Entry, Format("{}: property {}", Tile.GetContext(), Index), Error);
        FTiledProperty Property;
        // A property without 'type' is a string.
        if (!Reader.ReadString("name", Property.Name) || !Reader.ReadString("type", Property.Type, "string"))
        {
            return false;
        }
        const FJson* Value = Reader.Find("value");
        if (!Value)
        {
            return Reader.Fail("has no 'value'");
        }
        // Kept as raw JSON. Its kind is not compared with the declared type, so code that uses the
        // value has to check it.
        Property.Value = *Value;
        Properties.push_back(std::move(Property));
    }
    return true;
}

bool ReadTiles(const FTiledFieldReader& Set, FTiledTileSet& TileSet, std::string& Error)
{
    const FJson* Field = Set.Find("tiles");
    if (!Field)
    {
        return true;
    }
    if (!Field->is_array())
    {
        return Set.Fail(Format("'tiles' is {}, expected an array", DescribeJsonKind(*Field)));
    }
    for (size_t Index = 0; Index < Field->size(); ++Index)
    {
        const FJson& Entry = (*Field)[Index];
        if (!Entry.is_object())
        {
            return Set.Fail(
                Format("tile entry {} is {}, expected an object", Index, DescribeJsonKind(Entry)));
        }
        const FTiledFieldReader Reader(Entry, Format("{}: tile entry {}", Set.GetContext(), Index), Error);
        int32 Id = 0;
        FTiledTile Tile;
        // Holds the tile's "type", which serves as the default for "class". It must therefore be
        // read first; where both are present, "class" wins.
        std::string OlderClass;
        // Tiled 1.9 renamed the tile's "type" to "class"; files of both ages are in use.
        if (!Reader.ReadInt("id", 0, MaxTileCount, Id) || !Reader.ReadString("type", OlderClass, "") ||
            !Reader.ReadString("class", Tile.Class, OlderClass) ||
            !ReadProperties(Reader, Tile.Properties, Error))
        {
            return false;
        }
        // With 100 tiles, ids 0 to 99 are kept and 100 is passed over. Ignored entries never reach
        // the map, so a repeated one among them is no error.
        if (Id >= TileSet.TileCount)
        {
            // Tiled keeps the data of tiles cut away when the image shrinks; no cell can show them.
            LogWarning("Assets", "{}: tile {} lies beyond the {} tiles of the set and is ignored",
                       Reader.GetContext(), Id, TileSet.TileCount);
            continue;
        }
        // emplace leaves an existing entry alone and reports false; without the check the second
        // description would vanish silently.
        if (!TileSet.Tiles.emplace(static_cast<uint32>(Id), std::move(Tile)).second)
        {
            return Reader.Fail(Format("tile {} is described twice", Id));
        }
    }
    return true;
}
} // namespace

// Null means the file says nothing about the tile, not that the id is out of range. The pointer
// leads into Tiles and holds only as long as that entry does.
const FTiledTile* FTiledTileSet::FindTile(uint32 LocalId) const
{
    const auto Found = Tiles.find(LocalId);
    return Found == Tiles.end() ? nullptr : &Found->second;
}

// The view refers to the stored tile and must not outlive it. It is empty both for a tile without
// a class and for one the file does not describe.
std::string_view FTiledTileSet::GetTileClass(uint32 LocalId) const
{
    const FTiledTile* Tile = FindTile(LocalId);
    return Tile ? std::string_view(Tile->Class) : std::string_view();
}

bool ReadTiledTileSet(const FJson& Json, const std::filesystem::path& Folder,
                      const std::filesystem::path& ContentRoot, const std::string& Context,
                      FTiledTileSet& TileSet, std::string& Error)
{
    // Starts from defaults, so nothing of an earlier set survives, not even when the read fails.
    TileSet = FTiledTileSet();
    const FTiledFieldReader Set(Json, Context, Error);
    std::string Type;
    std::string Image;
    if (!Set.ReadString("type", Type, "tileset") || !Set.ReadString("name", TileSet.Name))
    {
        return false;
    }
    if (Type != "tileset")
    {
        return Set.Fail(Format("is a Tiled '{}', expected a tile set", Type));
    }
    // Looked up separately from the read below so that a set without one shared image gets a
    // message that says so.
    if (!Set.Find("image"))
    {
        return Set.Fail("has no 'image': only tile sets cut from one image are supported");
    }
    // Margin and spacing may be absent and are then 0; the other fields are required. Columns
    // start at 1, so the grid can be divided by them, while a set may hold 0 tiles.
    if (!Set.ReadString("image", Image) || !Set.ReadInt("tilewidth", 1, MaxTileSize, TileSet.TileWidth) ||
        !Set.ReadInt("tileheight", 1, MaxTileSize, TileSet.TileHeight) ||
        !Set.ReadInt("columns", 1, MaxTileCount, TileSet.Columns) ||
        !Set.ReadInt("tilecount", 0, MaxTileCount, TileSet.TileCount) ||
        !Set.ReadInt("margin", 0, MaxTileSetSpacing, TileSet.Margin, 0) ||
        !Set.ReadInt("spacing", 0, MaxTileSetSpacing, TileSet.Spacing, 0))
    {
        return false;
    }
    // Joined to the folder, an empty name would give the folder itself instead of a picture.
    if (Image.empty())
    {
        return Set.Fail("'image' is empty");
    }
    // Folder is where the JSON came from. From content/Maps, "../Tiles/a.png" becomes
    // content/Tiles/a.png, which is inside the content; the test looks at the joined path, so ".."
    // alone is no reason to refuse.
    TileSet.ImageFile = (Folder / Image).lexically_normal();
    if (!IsInsideFolder(TileSet.ImageFile, ContentRoot))
    {
        return Set.Fail(Format("image '{}' lies outside the content folder", Image));
    }
    return ReadTiles(Set, TileSet, Error);
}

bool LoadTiledTileSet(const std::filesystem::path& File, const std::filesystem::path& ContentRoot,
                      FTiledTileSet& TileSet, std::string& Error)
{
    const std::string Described = DescribeTiledFile(File, ContentRoot);
    // Comes before the file is opened, so a path leading out of the content is never read.
    if (!IsInsideFolder(File, ContentRoot))
    {
        // Written directly, as there is no JSON object yet to make a reader for.
        Error = Format("{}: lies outside the content folder", Described);
        return false;
    }
    if (File.extension() == ".tsx")
    {
        // Tiled saves external tile sets as XML unless told otherwise.
        Error = Format("{}: is an XML tile set; save it as a JSON tile set (.tsj)", Described);
        return false;
    }
    // The file's own folder goes along as the base for its image path, whichever map names the
    // set.
    FJson Json;
    return LoadJsonFile(File, Described, Json, Error) &&
           ReadTiledTileSet(Json, File.parent_path(), ContentRoot, Described, TileSet, Error);
}
