#pragma once

#include "backend/FrameDescription.h"
#include "ui/WidgetGeometry.h"

#include <filesystem>
#include <string>
#include <vector>

// What a tree of widgets drew the last time it was painted, to append again while nothing in the tree
// changed: most screens look the same for many frames, and copying their elements costs a fraction of
// laying them out and painting them anew. The owner drops it whenever something in the tree changes
// what it draws; it also holds only for the geometry it was drawn in.
class FWidgetPaintCache
{
public:
    // Appends the kept elements when they were drawn in Allotted and nothing changed since; false, and
    // nothing appended, otherwise.
    bool Replay(const FWidgetGeometry& Allotted, FFrameDescription& Frame) const;
    // Keeps Frame's widget elements from Begin on, as drawn in Allotted.
    void Record(const FWidgetGeometry& Allotted, FFrameDescription& Frame, size_t Begin);
    void Invalidate() { bValid = false; }

private:
    struct FKept
    {
        // A text's own string stays empty here; it is kept in Text, so that copying the element to
        // replay it copies no characters twice.
        FDrawElement Element;
        std::string Text;
        // A quad's texture by its file, since the texture's index differs between frames.
        const std::filesystem::path* TextureFile = nullptr;
    };

    // The kept elements stay allocated when a tree draws fewer, so that drawing again allocates nothing.
    std::vector<FKept> Kept;
    size_t Count = 0;
    FWidgetGeometry Geometry;
    bool bValid = false;
};
