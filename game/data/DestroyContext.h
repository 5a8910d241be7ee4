#pragma once

#include "core/CoreTypes.h"
#include "core/Enum.h"

// Why figures are destroyed; picks the particle list of UFigureVisualData.
enum class EDestroyContext : uint8
{
    Default,
    Explode,
    ExplodeAll,
    Booster1,
    Booster2,
};
DECLARE_ENUM_NAMES(EDestroyContext, "Default", "Explode", "ExplodeAll", "Booster1", "Booster2")
