/*
 * Holds the length of the countdown and its warning time.
 */
#pragma once

#include "assets/DataAsset.h"

// The countdown of a match.
class UFlowTimerComponentData : public UDataAsset
{
    DECLARE_CLASS(UFlowTimerComponentData, UDataAsset)
public:
    float GetTimerSeconds() const { return TimerSeconds; }
    float GetTimerWarningTime() const { return TimerWarningTime; }

private:
    float TimerSeconds = 90.f;
    // A tenth of the timer by default, but set separately: changing one leaves the other as it is.
    float TimerWarningTime = 9.f;
};
