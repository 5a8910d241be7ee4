#pragma once

#include "core/MathTypes.h"

// What the game is drawn into: its size in pixels and the mouse over it. The engine loop keeps both up to
// date from the backend; the gamepad cursor moves the mouse through SetMousePosition as well.
class FViewport
{
public:
    FIntPoint GetSizeXY() const { return Size; }
    void SetSizeXY(const FIntPoint& NewSize) { Size = NewSize; }

    // Where the mouse is, in viewport pixels. bInViewport false says that it has left the viewport
    // (the position is then kept but not reported).
    void SetMousePosition(const FVector2D& Position, bool bInViewport = true);
    // False, leaving Position as it is, until the mouse has been seen, while it is outside the viewport,
    // and when its position lies beyond the viewport's size (a mouse held captured while dragged out).
    bool GetMousePosition(FVector2D& Position) const;

private:
    FIntPoint Size;
    FVector2D MousePosition;
    bool bMouseInViewport = false;
};
