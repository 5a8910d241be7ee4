#pragma once

#include "core/CoreTypes.h"

class UObject;

// A widget that shows the end of the match: the medal (1 gold, 2 silver, 3 bronze, 0 none) and the final
// score implements this; its events do nothing unless it overrides them.
class IEndGameUI
{
public:
    virtual ~IEndGameUI() = default;
    virtual void FinishGame(int32 /*ScoreResult*/, int32 /*CurrentScore*/) {}
};

// Calls the events of IEndGameUI on widgets held as plain objects; a widget without the interface gets
// nothing.
class UEndGameUI
{
public:
    using FNative = IEndGameUI;
    static bool Implements(const UObject* Widget);
    static void Execute_FinishGame(UObject* Widget, int32 ScoreResult, int32 CurrentScore);
};
