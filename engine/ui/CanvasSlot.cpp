/*
 * Turns a slot and its parent's geometry into the child's geometry, each axis on its own, so a
 * slot can be pinned on one and stretched on the other.
 */
#include "ui/CanvasSlot.h"

namespace
{
struct FSpan
{
    float Start;
    float Extent;
};

FSpan ArrangeAxis(float ParentStart, float ParentExtent, float AnchorMin, float AnchorMax, float Position,
                  float Size, float Alignment, float Scale)
{
    const float From = ParentStart + AnchorMin * ParentExtent;
    if (AnchorMin == AnchorMax)
    {
        const float Extent = Size * Scale;
        // With a parent from 0 to 800, anchor and alignment 0.5, position 0, size 100 and scale 2,
        // the extent is 200 and the start 400 - 100 = 300.
        return {From + Position * Scale - Alignment * Extent, Extent};
    }
    const float To = ParentStart + AnchorMax * ParentExtent - Size * Scale;
    const float Start = From + Position * Scale;
    // Insets that meet or cross give an extent of 0, not a negative one.
    return {Start, To > Start ? To - Start : 0.f};
}
} // namespace

FWidgetGeometry FCanvasSlot::Arrange(const FWidgetGeometry& Parent) const
{
    const FSpan X = ArrangeAxis(Parent.Position.X, Parent.Size.X, Anchors.Minimum.X, Anchors.Maximum.X,
                                Position.X, Size.X, Alignment.X, Parent.Scale);
    const FSpan Y = ArrangeAxis(Parent.Position.Y, Parent.Size.Y, Anchors.Minimum.Y, Anchors.Maximum.Y,
                                Position.Y, Size.Y, Alignment.Y, Parent.Scale);
    return {{X.Start, Y.Start}, {X.Extent, Y.Extent}, Parent.Scale};
}
