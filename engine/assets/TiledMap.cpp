/*
 * Loads an orthogonal Tiled map from JSON and finds the tile a global id stands for. LoadTiledMap
 * reads the header, the map's size, the tile sets and then the layers; the order matters, because
 * layers are compared with the map's size and their cells are looked up in its tile sets.
 * ReadLayers, ReadLayer and ReadGroup call one another to walk nested groups, yet put the tile
 * layers into one flat list. FMapLoad carries the map, the error and the running cell count
 * through the helpers. The first failure ends the load and may leave the map partly filled.
 */
#include "assets/TiledMap.h"

#include "assets/JsonFile.h"
#include "assets/TiledFieldReader.h"
#include "assets/TiledFiles.h"
#include "assets/TiledLayerData.h"
#include "core/Format.h"

#include <algorithm>

namespace
{
// A layer of the largest size has 4096 × 4096 = 2^24 cells, so four of them use up MaxMapCells.
constexpr int32 MaxMapSide = 4096;
constexpr int32 MaxMapTileSize = 4096;
// Bounds what a small file of well compressed layers may make the loader allocate: 256 MiB of cells.
constexpr size_t MaxMapCells = size_t(1) << 26;
constexpr size_t MaxTileSets = 1024;
// Bounds the recursion between ReadLayers and ReadGroup, and with it the stack a deeply nested
// file can use.
constexpr int32 MaxGroupDepth = 64;
// The bits below the flip flags, 0x1FFFFFFF or 536870911, which also fits the int32 bounds of
// ReadInt.
constexpr uint32 MaxGid = ~TiledFlipMask;
// Offsets are pixels; far beyond any screen, yet exact as floats.
constexpr double MaxLayerOffset = 1 << 24;

// What a group passes on to the layers inside it.
struct FLayerFrame
{
    double OffsetX = 0.0;
    double OffsetY = 0.0;
    double Opacity = 1.0;
    bool bVisible = true;
};

// State of one load. ContentRoot, Map and Error refer to the arguments of LoadTiledMap, so this
// must not outlive that call.
struct FMapLoad
{
    std::filesystem::path Folder;
    const std::filesystem::path& ContentRoot;
    std::string Described;
    FTiledMap& Map;
    std::string& Error;
    // Summed over the tile layers at every depth, so that MaxMapCells bounds the whole map and not
    // one layer.
    size_t CellsRead = 0;
};

bool ReadTileSet(FMapLoad& Load, const FJson& Entry, size_t Index, FTiledMapTileSet& Set)
{
    if (!Entry.is_object())
    {
        Load.Error = Format("{}: tile set {} is {}, expected an object", Load.Described, Index,
                            DescribeJsonKind(Entry));
        return false;
    }
    const FTiledFieldReader Reader(Entry, Format("{}: tile set {}", Load.Described, Index), Load.Error);
    int32 FirstGid = 0;
    // The lower bound keeps id 0 free for the empty cell, the upper one keeps the id clear of the
    // flip bits.
    if (!Reader.ReadInt("firstgid", 1, static_cast<int32>(MaxGid), FirstGid))
    {
        return false;
    }
    Set.FirstGid = static_cast<uint32>(FirstGid);
    // Without 'source' the entry itself is the tile set, and its image path starts from the map's
    // folder. With one, the image path starts from the folder of the tile set file.
    if (!Reader.Find("source"))
    {
        return ReadTiledTileSet(Entry, Load.Folder, Load.ContentRoot, Reader.GetContext(), Set.TileSet,
                                Load.Error);
    }
    std::string Source;
    if (!Reader.ReadString("source", Source))
    {
        return false;
    }
    if (Source.empty())
    {
        return Reader.Fail("'source' is empty");
    }
    // The tile set file says whether it lies in the content; its messages name it.
    std::string Problem;
    // An absolute source replaces the folder in this join; LoadTiledTileSet is what refuses a path
    // outside the content.
    Set.SourceFile = (Load.Folder / Source).lexically_normal();
    if (!LoadTiledTileSet(Set.SourceFile, Load.ContentRoot, Set.TileSet, Problem))
    {
        // Puts the map and the set's index in front, so the message names both the map and the
        // file it refers to.
        return Reader.Fail(Problem);
    }
    return true;
}

bool ReadTileSets(FMapLoad& Load, const FTiledFieldReader& Reader)
{
    const FJson* Field = Reader.Find("tilesets");
    // A map may have no tile sets, but then CheckCells accepts only empty cells.
    if (!Field)
    {
        return true;
    }
    if (!Field->is_array())
    {
        return Reader.Fail(Format("'tilesets' is {}, expected an array", DescribeJsonKind(*Field)));
    }
    if (Field->size() > MaxTileSets)
    {
        return Reader.Fail(
            Format("names {} tile sets, more than the {} a map may have", Field->size(), MaxTileSets));
    }
    // The lowest id the next set may start at. A set with firstgid 1 and 100 tiles moves it to
    // 101, so a set starting at 100 is refused; one starting at 120 is fine and leaves a gap.
    uint64 NextFreeGid = 1;
    for (size_t Index = 0; Index < Field->size(); ++Index)
    {
        FTiledMapTileSet Set;
        if (!ReadTileSet(Load, (*Field)[Index], Index, Set))
        {
            return false;
        }
        // One past the set's last id. A set of no tiles ends where it starts, so the next may
        // share its firstgid; ResolveGid then picks the later one.
        const uint64 End = uint64(Set.FirstGid) + uint64(Set.TileSet.TileCount);
        // Lookups rely on rising, disjoint ranges, which is how Tiled writes them.
        if (Set.FirstGid < NextFreeGid)
        {
            return Reader.Fail(
                Format("tile set {} starts at firstgid {}, among the ids of the sets before it", Index,
                       Set.FirstGid));
        }
        if (End - 1 > MaxGid)
        {
            return Reader.Fail(Format("tile set {}'s tiles run past the largest tile id {}", Index, MaxGid));
        }
        NextFreeGid = End;
        Load.Map.TileSets.push_back(std::move(Set));
    }
    return true;
}

bool CheckCells(const FTiledFieldReader& Reader, const FTiledMap& Map, const FTiledLayer& Layer)
{
    for (size_t Index = 0; Index < Layer.Cells.size(); ++Index)
    {
        const uint32 Gid = Layer.Cells[Index];
        // The flip bits are masked off first, so a cell holding nothing but flip bits counts as
        // empty.
        if ((Gid & ~TiledFlipMask) != 0 && !Map.ResolveGid(Gid))
        {
            return Reader.Fail(Format("cell ({}, {}) holds tile id {}, which no tile set has",
                                      Index % Layer.Width, Index / Layer.Width, Gid & ~TiledFlipMask));
        }
    }
    return true;
}

bool ReadTileLayer(FMapLoad& Load, const FTiledFieldReader& Reader, const FLayerFrame& Frame,
                   FTiledLayer& Layer)
{
    if (Reader.Find("chunks"))
    {
        return Reader.Fail("is stored in chunks, as infinite maps are; only maps of a fixed size are read");
    }
    double Opacity = 1.0;
    double OffsetX = 0.0;
    double OffsetY = 0.0;
    if (!Reader.ReadInt("width", 1, MaxMapSide, Layer.Width) ||
        !Reader.ReadInt("height", 1, MaxMapSide, Layer.Height) ||
        !Reader.ReadBool("visible", true, Layer.bVisible) ||
        !Reader.ReadNumber("opacity", 0.0, 1.0, 1.0, Opacity) ||
        !Reader.ReadNumber("offsetx", -MaxLayerOffset, MaxLayerOffset, 0.0, OffsetX) ||
        !Reader.ReadNumber("offsety", -MaxLayerOffset, MaxLayerOffset, 0.0, OffsetY))
    {
        return false;
    }
    // Tested before the cells are read, so a layer of the wrong size is refused without decoding
    // its data.
    if (Layer.Width != Load.Map.Width || Layer.Height != Load.Map.Height)
    {
        return Reader.Fail(Format("is {} × {} tiles, but the map is {} × {}", Layer.Width, Layer.Height,
                                  Load.Map.Width, Load.Map.Height));
    }
    const size_t CellCount = static_cast<size_t>(Layer.Width) * static_cast<size_t>(Layer.Height);
    // CellsRead never passes MaxMapCells, so the subtraction cannot wrap. The layer is counted
    // before its cells are allocated, which is what makes the limit work.
    if (CellCount > MaxMapCells - Load.CellsRead)
    {
        return Reader.Fail(Format("the map's tile layers hold more than {} cells in all", MaxMapCells));
    }
    Load.CellsRead += CellCount;
    // Groups act on a layer as a whole: a hidden group hides it, opacities multiply (0.5 inside
    // 0.5 gives 0.25) and offsets add up.
    Layer.bVisible = Layer.bVisible && Frame.bVisible;
    Layer.Opacity = static_cast<float>(Opacity * Frame.Opacity);
    Layer.Offset =
        FVector2D(static_cast<float>(OffsetX + Frame.OffsetX), static_cast<float>(OffsetY + Frame.OffsetY));
    return ReadTiledLayerData(Reader, Layer.Width, CellCount, Layer.Cells) &&
           CheckCells(Reader, Load.Map, Layer);
}

// Declared ahead because ReadGroup needs it and it reaches ReadGroup again through ReadLayer.
bool ReadLayers(FMapLoad& Load, const FTiledFieldReader& Owner, const FLayerFrame& Frame, int32 Depth);

bool ReadGroup(FMapLoad& Load, const FTiledFieldReader& Reader, const FLayerFrame& Outer, int32 Depth)
{
    // Groups at the top of the map arrive with depth 0, so 64 levels pass and the 65th is refused.
    if (Depth >= MaxGroupDepth)
    {
        return Reader.Fail(Format("groups are nested more than {} deep", MaxGroupDepth));
    }
    FLayerFrame Frame;
    if (!Reader.ReadBool("visible", true, Frame.bVisible) ||
        !Reader.ReadNumber("opacity", 0.0, 1.0, 1.0, Frame.Opacity) ||
        !Reader.ReadNumber("offsetx", -MaxLayerOffset, MaxLayerOffset, 0.0, Frame.OffsetX) ||
        !Reader.ReadNumber("offsety", -MaxLayerOffset, MaxLayerOffset, 0.0, Frame.OffsetY))
    {
        return false;
    }
    // Outer already sums up the groups further out, so after this step Frame stands for the whole
    // chain and a layer needs only the frame of its nearest group.
    Frame.bVisible = Frame.bVisible && Outer.bVisible;
    Frame.Opacity *= Outer.Opacity;
    Frame.OffsetX += Outer.OffsetX;
    Frame.OffsetY += Outer.OffsetY;
    return ReadLayers(Load, Reader, Frame, Depth + 1);
}

bool ReadLayer(FMapLoad& Load, const FTiledFieldReader& Owner, const FJson& Entry, size_t Index,
               const FLayerFrame& Frame, int32 Depth)
{
    if (!Entry.is_object())
    {
        return Owner.Fail(Format("layer {} is {}, expected an object", Index, DescribeJsonKind(Entry)));
    }
    std::string Name;
    std::string Type;
    // Serves only until the name is known; until then the index is the one way to point at the
    // entry.
    const FTiledFieldReader Unnamed(Entry, Format("{}: layer {}", Owner.GetContext(), Index), Load.Error);
    if (!Unnamed.ReadString("name", Name) || !Unnamed.ReadString("type", Type))
    {
        return false;
    }
    // Messages name the layer as the editor shows it; inner layers also name their group.
    const FTiledFieldReader Reader(Entry, Format("{}: layer '{}'", Owner.GetContext(), Name), Load.Error);
    if (Type == "tilelayer")
    {
        FTiledLayer Layer;
        Layer.Name = Name;
        if (!ReadTileLayer(Load, Reader, Frame, Layer))
        {
            return false;
        }
        // Added only once it is read and checked. Groups add their inner layers while they are
        // being walked, which keeps the file's order.
        Load.Map.Layers.push_back(std::move(Layer));
        return true;
    }
    if (Type == "group")
    {
        return ReadGroup(Load, Reader, Frame, Depth);
    }
    // Known layers without tiles are passed over; their other fields are not looked at.
    if (Type == "objectgroup" || Type == "imagelayer")
    {
        return true;
    }
    return Reader.Fail(Format("layer type '{}' is not known", Type));
}

bool ReadLayers(FMapLoad& Load, const FTiledFieldReader& Owner, const FLayerFrame& Frame, int32 Depth)
{
    const FJson* Field = Owner.Find("layers");
    if (!Field)
    {
        return Owner.Fail("has no 'layers'");
    }
    if (!Field->is_array())
    {
        return Owner.Fail(Format("'layers' is {}, expected an array", DescribeJsonKind(*Field)));
    }
    for (size_t Index = 0; Index < Field->size(); ++Index)
    {
        if (!ReadLayer(Load, Owner, (*Field)[Index], Index, Frame, Depth))
        {
            return false;
        }
    }
    return true;
}
} // namespace

// Relies on the rising ranges that ReadTileSets enforces. With sets at 1 (100 tiles) and 101 (50
// tiles), id 120 gives set 1, local id 19, while id 151 gives local id 50, past the set's end, and
// so nothing.
std::optional<FTiledTileRef> FTiledMap::ResolveGid(uint32 Gid) const
{
    const uint32 Id = Gid & ~TiledFlipMask;
    if (Id == 0)
    {
        return std::nullopt;
    }
    // The last tile set that starts at or before the id.
    const auto After =
        std::upper_bound(TileSets.begin(), TileSets.end(), Id,
                         [](uint32 Value, const FTiledMapTileSet& Set) { return Value < Set.FirstGid; });
    // The id lies before the first set, or there are no sets; stepping back from the beginning
    // would be undefined.
    if (After == TileSets.begin())
    {
        return std::nullopt;
    }
    const auto Set = std::prev(After);
    const uint32 LocalId = Id - Set->FirstGid;
    // The id falls into a gap between two sets or past the last one.
    if (LocalId >= static_cast<uint32>(Set->TileSet.TileCount))
    {
        return std::nullopt;
    }
    return FTiledTileRef{static_cast<int32>(Set - TileSets.begin()), LocalId, Gid & TiledFlipMask};
}

bool LoadTiledMap(const std::filesystem::path& File, const std::filesystem::path& ContentRoot, FTiledMap& Map,
                  std::string& Error)
{
    // Clears what an earlier load left, since the readers append to the lists.
    Map = FTiledMap();
    FMapLoad Load{File.parent_path(), ContentRoot, DescribeTiledFile(File, ContentRoot), Map, Error};
    FJson Json;
    if (!LoadJsonFile(File, Load.Described, Json, Error))
    {
        return false;
    }
    const FTiledFieldReader Reader(Json, Load.Described, Error);
    std::string Type;
    std::string Orientation;
    bool bInfinite = false;
    // A file without 'type' passes as a map. One of another type is refused by that name rather
    // than for a field it happens to lack.
    if (!Reader.ReadString("type", Type, "map"))
    {
        return false;
    }
    if (Type != "map")
    {
        return Reader.Fail(Format("is a Tiled '{}', expected a map", Type));
    }
    if (!Reader.ReadString("orientation", Orientation) || !Reader.ReadBool("infinite", false, bInfinite))
    {
        return false;
    }
    if (Orientation != "orthogonal")
    {
        return Reader.Fail(
            Format("orientation '{}' is not supported; only orthogonal maps are read", Orientation));
    }
    if (bInfinite)
    {
        return Reader.Fail("is an infinite map; only maps of a fixed size are read");
    }
    // The default frame changes nothing: no offset, full opacity, visible. Layers outside any
    // group thus keep their own values.
    return Reader.ReadInt("width", 1, MaxMapSide, Map.Width) &&
           Reader.ReadInt("height", 1, MaxMapSide, Map.Height) &&
           Reader.ReadInt("tilewidth", 1, MaxMapTileSize, Map.TileWidth) &&
           Reader.ReadInt("tileheight", 1, MaxMapTileSize, Map.TileHeight) && ReadTileSets(Load, Reader) &&
           ReadLayers(Load, Reader, FLayerFrame(), 0);
}
