#pragma once

#include "core/MathTypes.h"

// Where a widget was laid out, in viewport pixels, and the user-interface scale it was laid out with
// (design pixels to viewport pixels).
struct FWidgetGeometry
{
    FVector2D Position;
    FVector2D Size;
    float Scale = 1.f;

    bool operator==(const FWidgetGeometry&) const = default;

    bool Contains(const FVector2D& Point) const
    {
        return Point.X >= Position.X && Point.Y >= Position.Y && Point.X < Position.X + Size.X &&
               Point.Y < Position.Y + Size.Y;
    }
};
