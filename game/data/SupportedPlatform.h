#pragma once

#include "core/CoreTypes.h"
#include "core/Enum.h"

// The platforms the game is built for; reflected for content, not stored in any asset.
enum class ESupportedPlatform : uint8
{
    PC,
    Mobile,
    Editor,
};
DECLARE_ENUM_NAMES(ESupportedPlatform, "PC", "Mobile", "Editor")
