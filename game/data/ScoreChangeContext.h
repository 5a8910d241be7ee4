#pragma once

#include "core/CoreTypes.h"
#include "core/Enum.h"

// What raised the score, sent with the score widget event. Cheat is never sent by the game itself.
enum class EScoreChangeContext : uint8
{
    Default,
    Explosion,
    FullExplosion,
    Combo,
    Booster,
    Cheat,
};
DECLARE_ENUM_NAMES(EScoreChangeContext, "Default", "Explosion", "FullExplosion", "Combo", "Booster", "Cheat")
