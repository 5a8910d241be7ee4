#include "world/TickFunctionLists.h"

#include "world/Actor.h"
#include "world/ActorComponent.h"

#include <algorithm>

namespace
{
// Whether the function's owner plays, checked as the walk reaches it: a destroyed actor is pending kill at
// once, and an actor's end of play may be overridden without ending its components' play.
bool Plays(const AActor& Actor, const UActorComponent* Component)
{
    if (Actor.IsPendingKill() || !Actor.HasActorBegunPlay())
    {
        return false;
    }
    return Component == nullptr || (!Component->IsPendingKill() && Component->HasBegunPlay());
}
} // namespace

bool FTickFunctionLists::ComesBefore(const FTickFunction* Function, uint64 Order)
{
    return Function->Order < Order;
}

bool FTickFunctionLists::ComesAfter(uint64 Order, const FTickFunction* Function)
{
    return Order < Function->Order;
}

void FTickFunctionLists::Add(FTickFunction& Function)
{
    std::vector<FTickFunction*>& List = Lists[Function.TickGroup];
    List.insert(std::upper_bound(List.begin(), List.end(), Function.Order, ComesAfter), &Function);
    Function.ListedGroup = Function.TickGroup;
    Function.bListed = true;
    ++Changes;
}

void FTickFunctionLists::Remove(FTickFunction& Function)
{
    std::vector<FTickFunction*>& List = Lists[Function.ListedGroup];
    List.erase(std::lower_bound(List.begin(), List.end(), Function.Order, ComesBefore));
    Function.bListed = false;
    ++Changes;
}

void FTickFunctionLists::TickGroup(ETickingGroup Group, float DeltaTime, bool bPaused, uint32 SpawnOrderLimit)
{
    const std::vector<FTickFunction*>& List = Lists[Group];
    // The actor whose components the walk has reached, and how many had been made for it then.
    const AActor* ReachedActor = nullptr;
    uint32 ReachedComponents = 0;
    size_t Index = 0;
    while (Index < List.size())
    {
        FTickFunction& Function = *List[Index];
        const uint64 Order = Function.Order;
        if (Order >> 32 >= SpawnOrderLimit)
        {
            // The rest were spawned during the walk too.
            break;
        }
        AActor& Actor = *Function.Actor;
        UActorComponent* Component = Function.Component;
        if (Component != nullptr && ReachedActor != &Actor)
        {
            // Read after the actor's own tick, which may add components that tick at once.
            ReachedActor = &Actor;
            ReachedComponents = Actor.GetComponentsMade();
        }
        const bool bMadeInTime = Component == nullptr || static_cast<uint32>(Order) <= ReachedComponents;
        if (!bMadeInTime || (bPaused && !Function.bTickEvenWhenPaused) || !Plays(Actor, Component))
        {
            ++Index;
            continue;
        }
        const uint64 ChangesBefore = Changes;
        if (Component != nullptr)
        {
            Component->TickComponent(DeltaTime);
        }
        else
        {
            Actor.Tick(DeltaTime);
        }
        Index = Changes == ChangesBefore
                    ? Index + 1
                    : static_cast<size_t>(std::upper_bound(List.begin(), List.end(), Order, ComesAfter) -
                                          List.begin());
    }
}
