/*
 * Counts RemainingTime down on a repeating one-second timer that Start sets up from the data
 * asset. A step lowers the time, shows it, picks at most one tick sound and, at zero, broadcasts
 * the end and stops the timer.
 */
#include "game/rules/FlowTimerComponent.h"

#include "game/data/FlowTimerComponentData.h"
#include "game/data/SoundThemeData.h"
#include "game/rules/ThemeSound.h"
#include "game/services/FlowTimerComponentUI.h"
#include "game/services/UISubsystem.h"
#include "world/Actor.h"

#include <algorithm>

namespace
{
// Whole seconds counted down by 1 land on 0 exactly; the margin keeps a time that arrived there through
// other arithmetic from being taken for a second still left.
constexpr float TimeUpMargin = 1e-8f;
} // namespace

FFlowTimerComponent::FFlowTimerComponent(UFlowTimerComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FFlowTimerComponent::~FFlowTimerComponent() = default;

void FFlowTimerComponent::Start()
{
    const UFlowTimerComponentData* Settings = Data.Get();
    // Missing data or a negative length counts as 0; the countdown then ends on its first step,
    // one second after Start.
    RemainingTime = Settings != nullptr ? std::max(Settings->GetTimerSeconds(), 0.f) : 0.f;
    StartTimer();
    ShowTime();
}

void FFlowTimerComponent::StartTimer()
{
    TimerHandle.Set(Owner.Get(), 1.f, true, [this] { OnTimerSecondElapsed(); });
}

void FFlowTimerComponent::OnTimerSecondElapsed()
{
    RemainingTime -= 1.f;
    const bool bTimeUp = RemainingTime <= TimeUpMargin;
    if (bTimeUp)
    {
        RemainingTime = 0.f;
    }
    ShowTime();
    const UFlowTimerComponentData* Settings = Data.Get();
    // With a warning time of 3, a countdown from 5 is silent at 4, ticks at 3 and 2, plays the
    // final tick at 1 and no tick at 0.
    if (RemainingTime == 1.f)
    {
        PlayThemeSound(Owner.Get(), &USoundThemeData::GetTimerTickFinalSound);
    }
    else if (!bTimeUp && Settings != nullptr && RemainingTime <= Settings->GetTimerWarningTime())
    {
        PlayThemeSound(Owner.Get(), &USoundThemeData::GetTimerTickSound);
    }
    if (bTimeUp)
    {
        OnFlowTimerFinished.Broadcast();
        // The timer repeats, so without this the next step would reach zero again and broadcast a
        // second end.
        TimerHandle.Clear();
    }
}

void FFlowTimerComponent::ShowTime()
{
    UUISubsystem::GetWidgets<UFlowTimerComponentUI>(Owner.Get(), Widgets);
    for (UUserWidget* Widget : Widgets)
    {
        UFlowTimerComponentUI::Execute_SetTime(Widget, RemainingTime);
    }
}
