/*
 * Evaluates a sine wave at a given time and describes the wave structs, single and in groups of
 * three, to the property system.
 */
#include "fx/Oscillator.h"

#include <cmath>
#include <numbers>

IMPLEMENT_STRUCT(FFOscillator, "FOscillator")
void FFOscillator::DescribeStruct(TStructBuilder<FFOscillator>& Struct)
{
    Struct.Property<&FFOscillator::Amplitude>("Amplitude");
    Struct.Property<&FFOscillator::Frequency>("Frequency");
}

float FFOscillator::Evaluate(float Time) const
{
    // With Amplitude 2 and Frequency 0.5, a Time of 0.5 is a quarter turn and gives the peak, 2.
    // The default Amplitude of 0 gives no movement at all.
    return Amplitude * std::sin(2.f * std::numbers::pi_v<float> * Frequency * Time);
}

IMPLEMENT_STRUCT(FVOscillator, "VOscillator")
void FVOscillator::DescribeStruct(TStructBuilder<FVOscillator>& Struct)
{
    Struct.Property<&FVOscillator::X>("X");
    Struct.Property<&FVOscillator::Y>("Y");
    Struct.Property<&FVOscillator::Z>("Z");
}

IMPLEMENT_STRUCT(FROscillator, "ROscillator")
void FROscillator::DescribeStruct(TStructBuilder<FROscillator>& Struct)
{
    Struct.Property<&FROscillator::Pitch>("Pitch");
    Struct.Property<&FROscillator::Yaw>("Yaw");
    Struct.Property<&FROscillator::Roll>("Roll");
}
