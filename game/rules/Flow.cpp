/*
 * Maps the concrete type of a data asset to the flow that runs it, handing ownership to the
 * caller.
 */
#include "game/rules/Flow.h"

#include "core/Class.h"
#include "game/data/FlowData_Match.h"
#include "game/rules/Flow_Match.h"

std::unique_ptr<FFlow> CreateFlow(UFlowData* FlowData, AActor* Owner)
{
    if (auto* MatchData = Cast<UFlowData_Match>(FlowData))
    {
        return std::make_unique<FFlow_Match>(MatchData, Owner);
    }
    return nullptr;
}
