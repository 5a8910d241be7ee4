#include "world/Viewport.h"

void FViewport::SetMousePosition(const FVector2D& Position, bool bInViewport)
{
    MousePosition = Position;
    bMouseInViewport = bInViewport;
}

bool FViewport::GetMousePosition(FVector2D& Position) const
{
    // Half-open, as pixels are: the column at the viewport's width is already outside.
    if (!bMouseInViewport || MousePosition.X < 0.f || MousePosition.Y < 0.f ||
        MousePosition.X >= static_cast<float>(Size.X) || MousePosition.Y >= static_cast<float>(Size.Y))
    {
        return false;
    }
    Position = MousePosition;
    return true;
}
