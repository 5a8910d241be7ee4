#pragma once

#include "core/MathTypes.h"
#include "game/data/ScoreChangeContext.h"

class UObject;

// A widget that shows the score: its start values, every change and the best score implements this; its
// events do nothing unless it overrides them.
class IScoreComponentUI
{
public:
    virtual ~IScoreComponentUI() = default;
    virtual void InitScore(int32 /*Score*/) {}
    virtual void InitScoreTargetResults(int32 /*Gold*/, int32 /*Silver*/, int32 /*Bronze*/) {}
    virtual void SetScore(int32 /*Score*/, int32 /*Delta*/, const FVector2D& /*ScreenPosition*/,
                          EScoreChangeContext /*Context*/)
    {
    }
    virtual void SetScoreBestResult(int32 /*Score*/) {}
};

// Calls the events of IScoreComponentUI on widgets held as plain objects; a widget without the interface gets
// nothing.
class UScoreComponentUI
{
public:
    using FNative = IScoreComponentUI;
    static bool Implements(const UObject* Widget);
    static void Execute_InitScore(UObject* Widget, int32 Score);
    static void Execute_InitScoreTargetResults(UObject* Widget, int32 Gold, int32 Silver, int32 Bronze);
    static void Execute_SetScore(UObject* Widget, int32 Score, int32 Delta, const FVector2D& ScreenPosition,
                                 EScoreChangeContext Context);
    static void Execute_SetScoreBestResult(UObject* Widget, int32 Score);
};
