#pragma once

#include "core/CoreTypes.h"
#include "world/TickFunction.h"

#include <array>
#include <vector>

// A world's tick functions that tick (they can, they are on and their owner plays), one list per group,
// each in the order of the walk: actors in spawn order, each actor's own function before its components'
// in the order they were made. The functions join and leave as they are turned on and off and as their
// owners begin and end play, so a frame walks only what ticks, as if it walked every actor and component
// of the world.
class FTickFunctionLists
{
public:
    FTickFunctionLists() = default;
    FTickFunctionLists(const FTickFunctionLists&) = delete;
    FTickFunctionLists& operator=(const FTickFunctionLists&) = delete;

    // Ticks Group's functions in order; while paused, only those that tick even then. What changes during
    // the walk is met where the walk of every actor and component would meet it: a function turned on or
    // added ahead of the walk ticks in it, one behind it waits for the next frame, as do the actors spawned
    // from SpawnOrderLimit on and the components made for an actor once the walk has passed the actor's own
    // tick. A function turned off, or whose owner ends play or is destroyed, ahead of the walk is not
    // called.
    void TickGroup(ETickingGroup Group, float DeltaTime, bool bPaused, uint32 SpawnOrderLimit);

    // How many functions Group lists.
    size_t Num(ETickingGroup Group) const { return Lists[Group].size(); }

private:
    friend struct FTickFunction;
    void Add(FTickFunction& Function);
    void Remove(FTickFunction& Function);
    // The lists' order, for their searches.
    static bool ComesBefore(const FTickFunction* Function, uint64 Order);
    static bool ComesAfter(uint64 Order, const FTickFunction* Function);

    std::array<std::vector<FTickFunction*>, TG_PostUpdateWork + 1> Lists;
    // Counts the changes to the lists, so that a walk finds its place again after a tick changed them.
    uint64 Changes = 0;
};
