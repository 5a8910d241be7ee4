#pragma once

#include "core/ScopedDelegateHandle.h"
#include "game/rules/QuestObjective.h"

#include <vector>

class AFigure;

// Match Num figures of one kind. Only the match checks count: figures that explosions or boosters clear
// are never matched. Each figure counts once per match check, and what is matched beyond Num is dropped.
class FQuestObjective_MatchNFigures final : public FQuestObjective
{
public:
    using FQuestObjective::FQuestObjective;
    ~FQuestObjective_MatchNFigures() override;

    void Start() override;
    void OnFiguresMatched(const std::vector<AFigure*>& Figures, int32 Combo);

    const char* GetKindName() const override { return "MatchNFigures"; }
    int32 GetProgress() const override;
    int32 GetTarget() const override;

    // Figures still to match; never rises again. An objective that asks for none never completes.
    int32 Remaining = 0;

private:
    // The match listener, which ends with the objective.
    FScopedDelegateHandle MatchedHandle;
};
