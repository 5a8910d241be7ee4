#include "runtime/TileLayerCache.h"

#include "paper2d/PaperTileLayer.h"

#include <algorithm>

FTileLayerCache::FLayerQuads& FTileLayerCache::Find(const UPaperTileLayer& Layer, bool& bFresh)
{
    // The weak reference tells a layer from a later one made where it was. A layer that two components
    // show is found twice in a frame, and its second entry found second.
    const TWeakObjectPtr<UPaperTileLayer> Key(&Layer);
    auto Found = std::find_if(Entries.begin(), Entries.end(),
                              [&Key](const FEntry& Entry) { return !Entry.bDrawn && Entry.Layer == Key; });
    if (Found == Entries.end())
    {
        Found = Entries.emplace(Entries.end());
        Found->Layer = Key;
    }
    Found->bDrawn = true;
    const uint64 Generation = UPaperTileLayer::GetTileContentGeneration();
    bFresh = Found->bBuilt && Found->Generation == Generation;
    if (!bFresh)
    {
        Found->bBuilt = true;
        Found->Generation = Generation;
        Found->Quads.Quads.clear();
        Found->Quads.Cells.clear();
        Found->Quads.Sheets.clear();
        Found->Quads.Extent = {0, 0};
    }
    return Found->Quads;
}

void FTileLayerCache::EndFrame()
{
    std::erase_if(Entries, [](const FEntry& Entry) { return !Entry.bDrawn; });
    for (FEntry& Entry : Entries)
    {
        Entry.bDrawn = false;
    }
}
