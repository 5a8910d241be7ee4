/*
 * Completes when the flow timer found in the registry at Start reports its end; without a timer
 * nothing is bound.
 */
#include "game/rules/QuestObjective_TimerFinished.h"

#include "game/rules/ComponentRegistry.h"
#include "game/rules/FlowTimerComponent.h"

FQuestObjective_TimerFinished::~FQuestObjective_TimerFinished() = default;

void FQuestObjective_TimerFinished::Start()
{
    FlowTimer = FComponentRegistry::Get().FlowTimerComponent;
    if (const std::shared_ptr<FFlowTimerComponent> Timer = FlowTimer.lock())
    {
        FinishedHandle =
            Timer->OnFlowTimerFinished.AddRaw(this, &FQuestObjective_TimerFinished::OnTimerFinished);
    }
}

void FQuestObjective_TimerFinished::OnTimerFinished()
{
    // Set before the broadcast, so a listener asking for progress already reads 1.
    bTimeUp = true;
    OnCompleted.Broadcast(this);
}
