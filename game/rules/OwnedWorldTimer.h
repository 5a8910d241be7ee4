#pragma once

#include "core/WeakObjectPtr.h"
#include "world/TimerManager.h"

#include <functional>

class AActor;

// A timer of the owning game actor's world that belongs to one rule component. It runs only while that
// actor lives, and it ends with the component that holds it: the world may outlive the flow (a level that
// makes its flow again), and a timer left behind would call into a component that is gone.
class FOwnedWorldTimer
{
public:
    FOwnedWorldTimer() = default;
    ~FOwnedWorldTimer() { Clear(); }
    FOwnedWorldTimer(const FOwnedWorldTimer&) = delete;
    FOwnedWorldTimer& operator=(const FOwnedWorldTimer&) = delete;

    // Replaces the running timer, if any. Nothing runs without a live owner or with a rate at or below 0.
    void Set(AActor* Owner, float Rate, bool bLoop, std::function<void()> Callback);
    // Stops the timer; safe inside its own callback.
    void Clear();
    bool IsActive() const;

private:
    FTimerManager* FindTimerManager() const;

    TWeakObjectPtr<AActor> Owner;
    FTimerHandle Handle;
};
