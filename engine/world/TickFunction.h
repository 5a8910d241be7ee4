#pragma once

// The stages of a world frame that actors and components tick in (see UWorld::Tick).
enum ETickingGroup
{
    TG_PrePhysics,
    TG_DuringPhysics,
    TG_PostPhysics,
    TG_PostUpdateWork,
};

// The tick settings of an actor or component. Until its owner begins play bStartWithTickEnabled is the
// switch (so constructors and deferred spawns may turn ticking off); from then on SetTickFunctionEnable
// turns it on and off.
struct FTickFunction
{
    ETickingGroup TickGroup = TG_PrePhysics;
    bool bCanEverTick = true;
    bool bStartWithTickEnabled = true;
    bool bTickEvenWhenPaused = false;

    void SetTickFunctionEnable(bool bEnabled)
    {
        (bRegistered ? bEnabledNow : bStartWithTickEnabled) = bEnabled;
    }
    bool IsTickFunctionEnabled() const
    {
        return bCanEverTick && (bRegistered ? bEnabledNow : bStartWithTickEnabled);
    }
    void RegisterTickFunction()
    {
        bRegistered = true;
        bEnabledNow = bStartWithTickEnabled;
    }
    bool ShouldTick(ETickingGroup Group, bool bPaused) const
    {
        // Most components can never tick: that test comes first.
        return bCanEverTick && TickGroup == Group && bRegistered && bEnabledNow &&
               (!bPaused || bTickEvenWhenPaused);
    }

private:
    bool bRegistered = false;
    bool bEnabledNow = false;
};
