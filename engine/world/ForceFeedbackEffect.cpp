/*
 * Turns an effect's channel curves into a duration and motor intensities. Loading first puts each
 * curve's keys in time order, and the later queries only read them.
 */
#include "world/ForceFeedbackEffect.h"

#include "core/Log.h"
#include "core/Math.h"

#include <algorithm>

IMPLEMENT_STRUCT(FForceFeedbackChannelDetails, "ForceFeedbackChannelDetails")
void FForceFeedbackChannelDetails::DescribeStruct(TStructBuilder<FForceFeedbackChannelDetails>& Struct)
{
    Struct.Property<&FForceFeedbackChannelDetails::bAffectsLarge>("bAffectsLarge");
    Struct.Property<&FForceFeedbackChannelDetails::bAffectsSmall>("bAffectsSmall");
    Struct.Property<&FForceFeedbackChannelDetails::Curve>("Curve");
}

IMPLEMENT_CLASS(UForceFeedbackEffect, "/Script/Engine.ForceFeedbackEffect")
void UForceFeedbackEffect::DescribeClass(TClassBuilder<UForceFeedbackEffect>& Class)
{
    Class.Property<&UForceFeedbackEffect::ChannelDetails>("ChannelDetails");
}

float UForceFeedbackEffect::GetDuration() const
{
    // Starting from zero gives an effect without channels no duration, which
    // FForceFeedbackPlayback::Play refuses to start. A channel that drives neither motor still
    // counts towards the length.
    float Duration = 0.f;
    for (const FForceFeedbackChannelDetails& Channel : ChannelDetails)
    {
        Duration = std::max(Duration, Channel.Curve.GetLastKeyTime());
    }
    return Duration;
}

void UForceFeedbackEffect::GetValues(float Time, FForceFeedbackValues& InOutValues) const
{
    for (const FForceFeedbackChannelDetails& Channel : ChannelDetails)
    {
        // Clamped before the comparison, so a curve that overshoots to 1.4 counts as 1 and one
        // that dips below zero counts as 0.
        const float Intensity = FMath::Clamp(Channel.Curve.Eval(Time), 0.f, 1.f);
        if (Channel.bAffectsLarge)
        {
            // The maximum is taken, not the sum: channels at 0.6 and 0.3 give 0.6, and a value of
            // 0.8 already there from another effect stays.
            InOutValues.LargeMotor = std::max(InOutValues.LargeMotor, Intensity);
        }
        if (Channel.bAffectsSmall)
        {
            InOutValues.SmallMotor = std::max(InOutValues.SmallMotor, Intensity);
        }
    }
}

void UForceFeedbackEffect::PostLoad()
{
    for (FForceFeedbackChannelDetails& Channel : ChannelDetails)
    {
        if (SortCurveKeys(Channel.Curve.Keys))
        {
            LogWarning("ForceFeedback", "'{}': curve keys out of time order are taken in time order",
                       GetPathName());
        }
    }
}
