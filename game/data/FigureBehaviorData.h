#pragma once

#include "assets/DataAsset.h"
#include "core/Enum.h"

// What a press on a figure does: nothing (a blocker), select it for a swap, or queue it for an explosion.
enum class ESelectBehaviorEvent : int32
{
    Nothing,
    Swap,
    Explode,
};
DECLARE_ENUM_NAMES(ESelectBehaviorEvent, "Nothing", "Swap", "Explode")

// Whether a figure can be part of a run.
enum class EMatchBehaviorEvent : int32
{
    Match,
    DoNotMatch,
};
DECLARE_ENUM_NAMES(EMatchBehaviorEvent, "Match", "DoNotMatch")

// How a kind of figure reacts to a press and whether it takes part in runs.
class UFigureBehaviorData : public UDataAsset
{
    DECLARE_CLASS(UFigureBehaviorData, UDataAsset)
public:
    ESelectBehaviorEvent GetSelectEvent() const { return SelectEvent; }
    EMatchBehaviorEvent GetMatchEvent() const { return MatchEvent; }

private:
    ESelectBehaviorEvent SelectEvent = ESelectBehaviorEvent::Nothing;
    EMatchBehaviorEvent MatchEvent = EMatchBehaviorEvent::Match;
};
