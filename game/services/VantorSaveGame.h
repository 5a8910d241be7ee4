#pragma once

#include "core/OrderedMap.h"
#include "save/SaveGame.h"

// What the game keeps between runs: named integers (the best score) and named switches (the settings).
// Keys are names, so letters differing only in case address one entry; the two maps are independent, so one
// key may name an integer and a switch at once.
class UVantorSaveGame : public USaveGame
{
    DECLARE_CLASS(UVantorSaveGame, USaveGame)

public:
    TOrderedMap<FName, int32>& GetIntData() { return IntData; }
    const TOrderedMap<FName, int32>& GetIntData() const { return IntData; }
    TOrderedMap<FName, bool>& GetBoolData() { return BoolData; }
    const TOrderedMap<FName, bool>& GetBoolData() const { return BoolData; }

private:
    TOrderedMap<FName, int32> IntData;
    TOrderedMap<FName, bool> BoolData;
};
