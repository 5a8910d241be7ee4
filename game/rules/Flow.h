#pragma once

#include <memory>

class AActor;
class FFigureGrid;
class FGrid;
class UFlowData;

// The runtime of one level's rules: made by the game actor, given the board grid and the figure grid,
// started once the board grid is built. Deleted through this interface by whoever made it.
class FFlow
{
public:
    // Either grid empty stores nothing.
    virtual void Init(const std::shared_ptr<FGrid>& Grid, const std::shared_ptr<FFigureGrid>& FigureGrid) = 0;
    virtual void Start() = 0;
    virtual ~FFlow() = default;
};

// The flow that FlowData describes, owned by Owner's actor (its world context): only match flow data makes
// one, none otherwise.
std::unique_ptr<FFlow> CreateFlow(UFlowData* FlowData, AActor* Owner);
