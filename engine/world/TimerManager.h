#pragma once

#include "core/Delegate.h"

#include <deque>
#include <type_traits>
#include <utility>

// Names one timer of a timer manager; invalid until a timer is set with it.
class FTimerHandle
{
public:
    bool IsValid() const { return Handle != 0; }
    void Invalidate() { Handle = 0; }
    bool operator==(const FTimerHandle&) const = default;

private:
    friend class FTimerManager;
    uint64 Handle = 0;
};

using FTimerDelegate = TDelegate<>;

// Calls functions after a delay, once or periodically, in game time: the owner decides what time passes
// by calling Tick (the world does not while paused).
//
// What callers rely on: timers fire in order of expiry (ties in the order they were set); a looping timer
// fires once for every period that elapsed, so a long frame may fire it several times and the remainder
// carries over; a timer set during a callback first fires in a later Tick; a timer cleared during a
// callback does not fire after its clearing; a timer bound to an object or a shared owner that is gone is
// inactive from then on and dropped uncalled.
class FTimerManager
{
public:
    FTimerManager() = default;
    FTimerManager(const FTimerManager&) = delete;
    FTimerManager& operator=(const FTimerManager&) = delete;

    // Rate is the period in seconds; Rate <= 0 clears the handle's timer instead. FirstDelay < 0 means
    // the first call comes after Rate. Setting a handle that names an active timer replaces that timer.
    // A UObject binds weakly; any other object is called as it is, so it must clear its timers before it
    // goes (ClearAllTimersForObject). Objects held by shared pointers bind with FTimerDelegate::CreateSP
    // instead, and their timers lapse with them.
    template <class C>
    void SetTimer(FTimerHandle& InOutHandle, C* Object, std::type_identity_t<void (C::*)()> Method,
                  float Rate, bool bLoop = false, float FirstDelay = -1.f)
    {
        if (Object == nullptr)
        {
            RefuseNullObject(InOutHandle);
            return;
        }
        FTimerDelegate Delegate;
        if constexpr (std::is_base_of_v<UObject, C>)
        {
            Delegate = FTimerDelegate::CreateUObject(Object, Method);
        }
        else
        {
            Delegate = FTimerDelegate::CreateLambda([Object, Method] { (Object->*Method)(); });
        }
        AddTimer(InOutHandle, std::move(Delegate), static_cast<const void*>(Object), Rate, bLoop, FirstDelay);
    }
    // A timer set this way is not found by ClearAllTimersForObject: the delegate does not say its object.
    void SetTimer(FTimerHandle& InOutHandle, FTimerDelegate Delegate, float Rate, bool bLoop = false,
                  float FirstDelay = -1.f);

    // Clears the timer, if it is active, and invalidates the handle.
    void ClearTimer(FTimerHandle& InOutHandle);
    // Clears every timer set with Object through the object-and-method SetTimer.
    void ClearAllTimersForObject(const void* Object);

    bool IsTimerActive(FTimerHandle Handle) const { return Find(Handle) != nullptr; }
    // Seconds until the timer next fires, or -1 when the handle names no active timer.
    float GetTimerRemaining(FTimerHandle Handle) const;
    // Seconds since the timer was set or last fired, or -1 when the handle names no active timer.
    float GetTimerElapsed(FTimerHandle Handle) const;

    void Tick(float DeltaTime);

private:
    struct FTimerData
    {
        uint64 Id = 0;
        FTimerDelegate Delegate;
        const void* Object = nullptr;
        double Rate = 0.0;
        double PeriodStart = 0.0;
        double ExpireTime = 0.0;
        bool bLoop = false;
        // Set during a Tick: waits for the next one.
        bool bPending = false;
        bool bCleared = false;
    };

    void AddTimer(FTimerHandle& InOutHandle, FTimerDelegate Delegate, const void* Object, float Rate,
                  bool bLoop, float FirstDelay);
    void RefuseNullObject(FTimerHandle& InOutHandle);
    const FTimerData* Find(FTimerHandle Handle) const;
    FTimerData* Find(FTimerHandle Handle)
    {
        return const_cast<FTimerData*>(std::as_const(*this).Find(Handle));
    }
    void Remove(FTimerData& Timer);
    FTimerData* NextExpired();

    // In the order the timers were set. A deque, so that a callback setting timers moves nothing; during
    // a Tick cleared timers are only flagged, and erased when it ends.
    std::deque<FTimerData> Timers;
    double InternalTime = 0.0;
    bool bTicking = false;
};
