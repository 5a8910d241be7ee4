/*
 * Keeps timers in one list against a clock that advances only in Tick, which fires what is due one
 * timer at a time. Handles carry an id that Find looks up in the list. While bTicking is set,
 * clearing only flags a timer and new ones are held back; the end of Tick erases and releases
 * them.
 */
#include "world/TimerManager.h"

#include "core/Log.h"

#include <algorithm>

namespace
{
// Shared by every manager, so a handle never names a timer of another manager.
uint64 NextTimerId()
{
    // The first id is 1, as 0 marks an invalid handle.
    static uint64 Counter = 0;
    return ++Counter;
}
} // namespace

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, FTimerDelegate Delegate, float Rate, bool bLoop,
                             float FirstDelay)
{
    AddTimer(InOutHandle, std::move(Delegate), nullptr, Rate, bLoop, FirstDelay);
}

void FTimerManager::AddTimer(FTimerHandle& InOutHandle, FTimerDelegate Delegate, const void* Object,
                             float Rate, bool bLoop, float FirstDelay)
{
    // Comes before the rate test, so a rate of 0 or less still clears the old timer and leaves the
    // handle invalid.
    ClearTimer(InOutHandle);
    if (Rate <= 0.f)
    {
        return;
    }
    FTimerData& Timer = Timers.emplace_back();
    Timer.Id = NextTimerId();
    Timer.Delegate = std::move(Delegate);
    Timer.Object = Object;
    Timer.Rate = Rate;
    Timer.PeriodStart = InternalTime;
    Timer.ExpireTime = InternalTime + (FirstDelay >= 0.f ? FirstDelay : Rate);
    Timer.bLoop = bLoop;
    // Held back until the running Tick ends: a callback that sets itself again with a FirstDelay
    // of 0 would otherwise keep Tick's loop from ending.
    Timer.bPending = bTicking;
    InOutHandle.Handle = Timer.Id;
}

void FTimerManager::RefuseNullObject(FTimerHandle& InOutHandle)
{
    LogError("Timers", "cannot set a timer on a null object");
    ClearTimer(InOutHandle);
}

void FTimerManager::ClearTimer(FTimerHandle& InOutHandle)
{
    if (FTimerData* Timer = Find(InOutHandle))
    {
        Remove(*Timer);
    }
    InOutHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
    // Timers set with a bare delegate store a null Object, so a null here would match and clear
    // them all.
    if (Object == nullptr)
    {
        return;
    }
    for (FTimerData& Timer : Timers)
    {
        if (Timer.Object == Object)
        {
            Timer.bCleared = true;
        }
    }
    if (!bTicking)
    {
        std::erase_if(Timers, [](const FTimerData& Timer) { return Timer.bCleared; });
    }
}

float FTimerManager::GetTimerRemaining(FTimerHandle Handle) const
{
    const FTimerData* Timer = Find(Handle);
    return Timer != nullptr ? static_cast<float>(Timer->ExpireTime - InternalTime) : -1.f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle Handle) const
{
    const FTimerData* Timer = Find(Handle);
    return Timer != nullptr ? static_cast<float>(InternalTime - Timer->PeriodStart) : -1.f;
}

void FTimerManager::Tick(float DeltaTime)
{
    // A callback that ticks its own manager would fire timers out of order; it is ignored.
    if (bTicking)
    {
        return;
    }
    InternalTime += DeltaTime;
    bTicking = true;
    while (FTimerData* Timer = NextExpired())
    {
        if (!Timer->Delegate.IsBound())
        {
            // Without the flag NextExpired would return this timer again and the loop would not
            // end.
            Timer->bCleared = true;
            continue;
        }
        // Rescheduled (or retired) before the call, so the callback sees the timer as it will be and may
        // clear or replace it.
        if (Timer->bLoop)
        {
            Timer->PeriodStart = Timer->ExpireTime;
            // Counted from the due time, not from the clock: with a Rate of 0.5, a first Tick of
            // 1.25 fires it for 0.5 and 1.0 and leaves it due at 1.5.
            Timer->ExpireTime += Timer->Rate;
        }
        else
        {
            Timer->bCleared = true;
        }
        Timer->Delegate.ExecuteIfBound();
    }
    bTicking = false;
    std::erase_if(Timers,
                  [](const FTimerData& Timer) { return Timer.bCleared || !Timer.Delegate.IsBound(); });
    for (FTimerData& Timer : Timers)
    {
        Timer.bPending = false;
    }
}

const FTimerManager::FTimerData* FTimerManager::Find(FTimerHandle Handle) const
{
    if (!Handle.IsValid())
    {
        return nullptr;
    }
    for (const FTimerData& Timer : Timers)
    {
        if (Timer.Id == Handle.Handle)
        {
            return Timer.bCleared || !Timer.Delegate.IsBound() ? nullptr : &Timer;
        }
    }
    return nullptr;
}

void FTimerManager::Remove(FTimerData& Timer)
{
    if (bTicking)
    {
        // The timer may be the one whose delegate is running, so its entry has to outlast the
        // call.
        Timer.bCleared = true;
        return;
    }
    std::erase_if(Timers, [&](const FTimerData& Other) { return &Other == &Timer; });
}

FTimerManager::FTimerData* FTimerManager::NextExpired()
{
    FTimerData* Next = nullptr;
    for (FTimerData& Timer : Timers)
    {
        // The strict comparison keeps the timer set first on a tie. The search starts over after
        // each call, since the callback may have cleared timers and a looping one has a new
        // expiry.
        if (!Timer.bCleared && !Timer.bPending && Timer.ExpireTime <= InternalTime &&
            (Next == nullptr || Timer.ExpireTime < Next->ExpireTime))
        {
            Next = &Timer;
        }
    }
    return Next;
}
