#pragma once

#include "backend/FrameDescription.h"
#include "core/MathTypes.h"
#include "core/WeakObjectPtr.h"

#include <filesystem>
#include <vector>

class UPaperTileLayer;

// The quads of the tile layers drawn last frame, kept while nothing they follow from changed: a board's
// layer is the same hundreds of quads in every frame of play. A layer's quads follow from its tiles (which
// change only when a layer or tile set is set up again) and from where it lands on screen.
class FTileLayerCache
{
public:
    // Where a layer lands: tile (x, y) has its top-left corner at Origin + x Across + y Down, in a view
    // rolled by RollDegrees.
    struct FPlacement
    {
        FVector2D Origin;
        FVector2D Across;
        FVector2D Down;
        float RollDegrees = 0.f;
        bool operator==(const FPlacement&) const = default;
    };

    struct FLayerQuads
    {
        // In the layer's row order, with the frame's texture index left for the frame that draws them.
        std::vector<FDrawQuad> Quads;
        // Per quad, the file of its tile set's sheet.
        std::vector<const std::filesystem::path*> Sheets;
    };

    // The kept quads of Layer at Placement, or, when something changed (bFresh false), an emptied set for
    // the caller to build again. Two components that show one layer keep one set each.
    FLayerQuads& Find(const UPaperTileLayer& Layer, const FPlacement& Placement, bool& bFresh);
    // Forgets the layers that were not drawn since the last call.
    void EndFrame();

private:
    struct FEntry
    {
        TWeakObjectPtr<UPaperTileLayer> Layer;
        uint64 Generation = 0;
        FPlacement Placement;
        FLayerQuads Quads;
        bool bBuilt = false;
        bool bDrawn = false;
    };

    std::vector<FEntry> Entries;
};
