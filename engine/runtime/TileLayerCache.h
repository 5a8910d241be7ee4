#pragma once

#include "backend/FrameDescription.h"
#include "core/MathTypes.h"
#include "core/WeakObjectPtr.h"

#include <filesystem>
#include <vector>

class UPaperTileLayer;

// What the tiles of the layers drawn last frame show, kept while their layers stay the same: a map's
// layer is the same hundreds of tiles in every frame. What a tile shows (its part of the sheet, its flips,
// the layer's opacity) changes only when a layer or tile set is set up again; where it lands on screen is
// left to each frame, since a camera shake moves it in most frames that something happens in.
class FTileLayerCache
{
public:
    struct FLayerQuads
    {
        // In the layer's row order, without a place on screen or the frame's texture index.
        std::vector<FDrawQuad> Quads;
        // Per quad, its tile's cell and the file of its tile set's sheet.
        std::vector<FIntPoint> Cells;
        std::vector<const std::filesystem::path*> Sheets;
        // How many columns and rows the cells span.
        FIntPoint Extent{0, 0};
    };

    // The kept tiles of Layer, or, when it changed (bFresh false), an emptied set for the caller to fill.
    FLayerQuads& Find(const UPaperTileLayer& Layer, bool& bFresh);
    // Forgets the layers that were not drawn since the last call.
    void EndFrame();

private:
    struct FEntry
    {
        TWeakObjectPtr<UPaperTileLayer> Layer;
        uint64 Generation = 0;
        FLayerQuads Quads;
        bool bBuilt = false;
        bool bDrawn = false;
    };

    std::vector<FEntry> Entries;
};
