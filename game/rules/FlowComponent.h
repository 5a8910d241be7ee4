#pragma once

#include <memory>

class FFigureGrid;
class FGrid;

// One rule of the match flow. The flow makes it with its data asset and the owning game actor, gives it
// both grids, runs Init once every sibling is registered and Start once the board is full. Only the flow
// holds a component strongly: siblings keep weak references from the registry, the ticker plain pointers.
class FFlowComponent
{
public:
    FFlowComponent() = default;
    // A component owns its bindings; a copy would own them twice.
    FFlowComponent(const FFlowComponent&) = delete;
    FFlowComponent& operator=(const FFlowComponent&) = delete;

    // Siblings are looked up here: the registry is complete, and no figure is on the board yet.
    virtual void Init() {}
    // The board is full: first values go to the widgets, broadcasts are bound, timers start.
    virtual void Start() {}
    virtual ~FFlowComponent() = default;

    // Set by the flow before Init.
    std::weak_ptr<FGrid> Grid;
    std::weak_ptr<FFigureGrid> FigureGrid;
};
