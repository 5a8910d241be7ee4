#pragma once

#include "core/CoreTypes.h"
#include "core/Enum.h"

// The direction of a drag. Rows grow down the screen, so Up is a pointer movement downwards (row + 1).
enum class ECommonDirection : uint8
{
    Up,
    Down,
    Left,
    Right,
};
DECLARE_ENUM_NAMES(ECommonDirection, "Up", "Down", "Left", "Right")
