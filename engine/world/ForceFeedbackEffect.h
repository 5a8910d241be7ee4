#pragma once

#include "core/Class.h"
#include "world/ForceFeedbackValues.h"
#include "world/RuntimeFloatCurve.h"

#include <vector>

// One channel of an effect: the motors it drives and its intensity over the effect's time.
struct FForceFeedbackChannelDetails
{
    DECLARE_STRUCT(FForceFeedbackChannelDetails)

    bool bAffectsLarge = true;
    bool bAffectsSmall = true;
    FRuntimeFloatCurve Curve;
};

// A rumble pattern played on the player's controller: its channels' curves, as long as the longest.
class UForceFeedbackEffect : public UObject
{
    DECLARE_CLASS(UForceFeedbackEffect, UObject)
public:
    std::vector<FForceFeedbackChannelDetails> ChannelDetails;

    // Until the last key of the longest curve.
    float GetDuration() const;
    // Raises InOutValues to this effect's intensities at Time where they are stronger, so that the
    // strongest of the effects playing at once wins on each motor. Intensities are held between 0 and 1.
    void GetValues(float Time, FForceFeedbackValues& InOutValues) const;

    // Curves whose keys are out of time order are put in order, with a warning: that is the curve drawn.
    void PostLoad() override;
};
