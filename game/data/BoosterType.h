#pragma once

#include "core/CoreTypes.h"
#include "core/Enum.h"

// The kinds of booster; reflected for content, not used by the game's code.
enum class EBoosterType : uint8
{
    Hammer,
    Crystal,
};
DECLARE_ENUM_NAMES(EBoosterType, "Hammer", "Crystal")
