#pragma once

#include "core/ScopedDelegateHandle.h"
#include "game/rules/QuestObjective.h"

#include <memory>

class FFlowTimerComponent;

// Complete when the countdown runs out. Bound only when its quest starts, so in a later quest of a
// sequence it waits for a countdown end that is still to come.
class FQuestObjective_TimerFinished final : public FQuestObjective
{
public:
    using FQuestObjective::FQuestObjective;
    ~FQuestObjective_TimerFinished() override;

    void Start() override;
    void OnTimerFinished();

    const char* GetKindName() const override { return "TimerFinished"; }
    int32 GetProgress() const override { return bTimeUp ? 1 : 0; }
    int32 GetTarget() const override { return 1; }

    std::weak_ptr<FFlowTimerComponent> FlowTimer;

private:
    bool bTimeUp = false;
    // The countdown's listener, which ends with the objective.
    FScopedDelegateHandle FinishedHandle;
};
