#pragma once

#include "core/Class.h"

// The base of every object stored in a save slot. A derived class lists the properties that the slot
// keeps; USaveGameStatics writes and reads exactly those.
class USaveGame : public UObject
{
    DECLARE_CLASS(USaveGame, UObject)
};
