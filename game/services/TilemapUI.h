#pragma once

#include "core/MathTypes.h"

class UObject;

// A widget that shows where the board lies on screen implements this; its events do nothing unless it
// overrides them.
class ITilemapUI
{
public:
    virtual ~ITilemapUI() = default;
    virtual void InitializeTilemap(const FVector2D& /*PositionOnScreen*/) {}
};

// Calls the events of ITilemapUI on widgets held as plain objects; a widget without the interface gets
// nothing.
class UTilemapUI
{
public:
    using FNative = ITilemapUI;
    static bool Implements(const UObject* Widget);
    static void Execute_InitializeTilemap(UObject* Widget, const FVector2D& PositionOnScreen);
};
