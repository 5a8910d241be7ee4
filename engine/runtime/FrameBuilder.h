#pragma once

#include "backend/FrameDescription.h"
#include "core/MathTypes.h"
#include "runtime/PrimitiveKindCache.h"
#include "runtime/TileLayerCache.h"

#include <compare>
#include <vector>

class UWorld;

// Builds what the world shows, in drawing order, into one frame description that it keeps from frame to
// frame: each frame reuses the memory of the last, so that steady play allocates nothing.
class FFrameBuilder
{
public:
    // What World shows this frame for a viewport of ViewportSize pixels, valid until the next Build. A
    // missing world shows the clear colour alone.
    const FFrameDescription& Build(UWorld* World, FIntPoint ViewportSize);
    // What the last Build made.
    const FFrameDescription& GetFrame() const { return Frame; }

private:
    class FSceneQuads;

    // What decides when a quad of the scene is drawn: translucent sort priority first, then depth (larger
    // Y is nearer the camera, so drawn later), then the order the scene was walked in (spawn order). All
    // integers, so that the order is total and a sort needs no stable variant. Priority and depth share
    // one integer, which sorts as the pair does, so that a comparison is two at most.
    struct FQuadOrder
    {
        uint64 PriorityAndDepth;
        uint32 Index;
        auto operator<=>(const FQuadOrder&) const = default;

        static FQuadOrder Of(int32 Priority, uint32 DepthBits, size_t Index)
        {
            // The priority's sign bit flipped sorts as unsigned in the order it does as signed.
            const uint64 PriorityBits = static_cast<uint32>(Priority) ^ 0x80000000u;
            return {PriorityBits << 32 | DepthBits, static_cast<uint32>(Index)};
        }
    };

    // Puts Frame.Quads in drawing order. The walk mostly meets them in that order already, which a single
    // pass confirms; otherwise the runs already in order are merged.
    void SortQuads();

    FFrameDescription Frame;
    // One entry per quad of Frame.Quads.
    std::vector<FQuadOrder> QuadOrder;
    // Where each run of QuadOrder that is in order ends, and where two runs are merged into one.
    std::vector<size_t> RunEnds;
    std::vector<FQuadOrder> MergedOrder;
    // Where sorted quads are gathered before they trade places with the frame's.
    std::vector<FDrawQuad> SortedQuads;
    FTileLayerCache TileLayers;
    // The screen corners of a tile layer's columns and rows this frame.
    std::vector<FVector2D> TileColumns;
    std::vector<FVector2D> TileRows;
    FPrimitiveKindCache PrimitiveKinds;
};
