#pragma once

#include "core/MathTypes.h"
#include "world/InputCoreTypes.h"

// A pointer event as the widgets take it.
struct FPointerEvent
{
    // The mouse cursor's pointer; fingers count from 0.
    static constexpr uint32 CursorPointerIndex = 10;

    uint32 UserIndex = 0;
    uint32 PointerIndex = CursorPointerIndex;
    // Viewport pixels.
    FVector2D ScreenSpacePosition;
    FKey EffectingButton;
    bool bIsTouchEvent = false;
};
