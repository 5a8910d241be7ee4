#pragma once

#include "game/data/BoosterData.h"

// The hammer: destroys the figures under the pointer.
class UBoosterDestroySingleData : public UBoosterData
{
    DECLARE_CLASS(UBoosterDestroySingleData, UBoosterData)
};
