#pragma once

#include "core/MulticastDelegate.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/FlowComponent.h"
#include "game/rules/OwnedWorldTimer.h"

#include <vector>

class AActor;
class UFlowTimerComponentData;
class UUserWidget;

// The level's countdown: one step a second on the world's timer, shown on the countdown widgets, with tick
// sounds in its last seconds. Its end is announced and nothing more: only the quest set or the board test
// end the game.
class FFlowTimerComponent final : public FFlowComponent
{
public:
    FFlowTimerComponent(UFlowTimerComponentData* InData, AActor* InOwner);
    ~FFlowTimerComponent() override;

    // Shows the full time and starts the one-second steps.
    void Start() override;
    void StartTimer();
    void OnTimerSecondElapsed();
    bool IsRunning() const { return TimerHandle.IsActive(); }

    TWeakObjectPtr<UFlowTimerComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    // Once, when the time is up.
    TMulticastDelegate<> OnFlowTimerFinished;
    FOwnedWorldTimer TimerHandle;
    // Never below 0: a countdown whose length is no whole number of seconds ends on the step that would
    // take it below, rather than running on forever.
    float RemainingTime = 0.f;

private:
    void ShowTime();

    // Kept between the steps, so that a second of the countdown allocates nothing.
    std::vector<UUserWidget*> Widgets;
};
