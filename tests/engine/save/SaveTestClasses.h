#pragma once

#include "core/OrderedMap.h"
#include "save/SaveGame.h"

// A save class with every kind of property a slot holds.
class USaveTestGame : public USaveGame
{
    DECLARE_CLASS(USaveTestGame, USaveGame)
public:
    TOrderedMap<FName, int32> IntData;
    TOrderedMap<FName, bool> BoolData;
    std::string Title;
    int32 Level = 0;
};

// A new, empty USaveTestGame owned by no outer, as the slot functions make it.
USaveTestGame* NewSaveTestGame();

// A save class with a float, which a slot cannot hold.
class UUnsavableTestGame : public USaveGame
{
    DECLARE_CLASS(UUnsavableTestGame, USaveGame)
public:
    float Volume = 0.5f;
};
