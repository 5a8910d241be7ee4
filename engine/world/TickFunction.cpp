/*
 * Keeps a tick function's switch and its place in the world's lists in step: switching and
 * registering both end in UpdateListing.
 */
#include "world/TickFunction.h"

#include "world/Actor.h"
#include "world/TickFunctionLists.h"

FTickFunction::~FTickFunction()
{
    UnRegisterTickFunction();
}

void FTickFunction::SetTickFunctionEnable(bool bEnabled)
{
    if (!bRegistered)
    {
        bStartWithTickEnabled = bEnabled;
        return;
    }
    bEnabledNow = bEnabled;
    UpdateListing();
}

void FTickFunction::RegisterTickFunction(FTickFunctionLists* InLists, AActor* InActor,
                                         UActorComponent* InComponent, uint32 Ordinal)
{
    // Leaves the old list while Order still has its old value, since Remove finds the function by
    // it.
    UnRegisterTickFunction();
    bRegistered = true;
    bEnabledNow = bStartWithTickEnabled;
    if (InActor == nullptr)
    {
        return;
    }
    Lists = InLists;
    Actor = InActor;
    Component = InComponent;
    // Spawn order 3 with ordinal 2 gives 0x300000002: after actor 3 itself (0x300000000), before
    // actor 4.
    Order = (static_cast<uint64>(InActor->GetSpawnOrder()) << 32) | Ordinal;
    UpdateListing();
}

void FTickFunction::UnRegisterTickFunction()
{
    if (bListed)
    {
        Lists->Remove(*this);
    }
    Lists = nullptr;
}

void FTickFunction::UpdateListing()
{
    const bool bTicks = Lists != nullptr && bCanEverTick && bEnabledNow;
    if (bTicks && !bListed)
    {
        Lists->Add(*this);
    }
    else if (!bTicks && bListed)
    {
        Lists->Remove(*this);
    }
}
