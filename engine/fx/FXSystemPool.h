#pragma once

#include "core/MathTypes.h"
#include "core/WeakObjectPtr.h"
#include "world/WorldSubsystem.h"

#include <vector>

class UClass;
class UFXSystemAsset;
class UFXSystemComponent;

// The particle components of one world that finished playing and wait, hidden, to play their system
// again: effects that are spawned again and again (a burst per destroyed figure) reuse their actors and
// particle memory instead of making new ones. It only points at them: the components stay their actors',
// and the actors the world's, so whatever is left in the pool goes with the world.
class UFXSystemPool : public UWorldSubsystem
{
    DECLARE_CLASS(UFXSystemPool, UWorldSubsystem)
public:
    // A released component of exactly ComponentClass that shows System, moved to Transform, shown again
    // and with its colour parameters and sort priority back at their defaults; null when none waits.
    UFXSystemComponent* Acquire(const UClass* ComponentClass, const UFXSystemAsset* System,
                                const FTransform& Transform);
    // Takes a finished component back, hidden.
    void Release(UFXSystemComponent* Component);
    // Those waiting now, gone ones included until they are taken.
    size_t GetNumFree() const { return Free.size(); }

private:
    std::vector<TWeakObjectPtr<UFXSystemComponent>> Free;
};
