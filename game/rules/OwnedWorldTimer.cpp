/*
 * Keeps at most one callback scheduled on the timer manager of the owning actor's world, which is
 * looked up through the weak owner on each call instead of being stored.
 */
#include "game/rules/OwnedWorldTimer.h"

#include "world/Actor.h"
#include "world/World.h"

void FOwnedWorldTimer::Set(AActor* InOwner, float Rate, bool bLoop, std::function<void()> Callback)
{
    // Must come before Owner changes, because the old timer's manager is found through the
    // previous owner.
    Clear();
    Owner = InOwner;
    if (FTimerManager* Timers = FindTimerManager())
    {
        Timers->SetTimer(Handle, FTimerDelegate::CreateWeakLambda(InOwner, std::move(Callback)), Rate, bLoop);
    }
}

void FOwnedWorldTimer::Clear()
{
    // Without its owner the timer has lapsed already: its binding is weak to that actor.
    if (FTimerManager* Timers = FindTimerManager())
    {
        Timers->ClearTimer(Handle);
    }
    Handle.Invalidate();
}

bool FOwnedWorldTimer::IsActive() const
{
    const FTimerManager* Timers = FindTimerManager();
    return Timers != nullptr && Timers->IsTimerActive(Handle);
}

FTimerManager* FOwnedWorldTimer::FindTimerManager() const
{
    const AActor* Game = Owner.Get();
    UWorld* World = Game != nullptr ? Game->GetWorld() : nullptr;
    return World != nullptr ? &World->GetTimerManager() : nullptr;
}
