#pragma once

#include "ui/WidgetGeometry.h"

// The part of the parent a slot hangs from, as fractions of the parent's size: equal minimum and
// maximum pin the slot to one point on that axis, different ones stretch it between them.
struct FAnchors
{
    FVector2D Minimum;
    FVector2D Maximum;

    FAnchors() = default;
    FAnchors(float X, float Y) : Minimum(X, Y), Maximum(X, Y) {}
    FAnchors(float MinX, float MinY, float MaxX, float MaxY) : Minimum(MinX, MinY), Maximum(MaxX, MaxY) {}

    bool operator==(const FAnchors&) const = default;
};

// A child's place on a canvas, in design pixels. On an axis with a pinned anchor, Position is the offset
// of the slot's Alignment point from the anchor and Size its extent; on a stretched axis Position and Size
// are the insets from the anchors' two edges. Children with a larger ZOrder are drawn later, on top.
struct FCanvasSlot
{
    FAnchors Anchors;
    FVector2D Position;
    FVector2D Size{100.f, 30.f};
    FVector2D Alignment;
    int32 ZOrder = 0;

    FWidgetGeometry Arrange(const FWidgetGeometry& Parent) const;
    bool operator==(const FCanvasSlot&) const = default;
};
