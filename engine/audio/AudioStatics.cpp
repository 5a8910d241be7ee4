/*
 * Turns a context object into its world's audio device and forwards the request there; without a
 * device both functions do nothing.
 */
#include "audio/AudioStatics.h"

#include "audio/AudioDevice.h"
#include "audio/AudioDeviceSubsystem.h"
#include "world/World.h"

#include <vector>

void UAudioStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier,
                                float /*PitchMultiplier*/, float /*StartTime*/,
                                USoundConcurrency* /*ConcurrencySettings*/, const AActor* /*OwningActor*/,
                                bool bIsUISound)
{
    if (Sound == nullptr)
    {
        return;
    }
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    // A null world yields no device, so World can be dereferenced inside this block.
    if (FAudioDevice* Device = UAudioDeviceSubsystem::GetAudioDevice(World))
    {
        // The game may have paused earlier in this frame, before the device's tick has seen it.
        Device->SetGamePaused(World->IsPaused());
        Device->PlaySound(Sound, VolumeMultiplier, bIsUISound);
    }
}

void UAudioStatics::StopActiveSoundsOfClass(const UObject* WorldContextObject, const USoundClass* SoundClass)
{
    FAudioDevice* Device =
        UAudioDeviceSubsystem::GetAudioDevice(GetWorldFromContextObject(WorldContextObject));
    if (Device == nullptr)
    {
        return;
    }
    // Ids are collected first because StopActiveSound erases from the very vector being walked,
    // which would invalidate the loop's iterators.
    std::vector<uint64> Stopping;
    for (const FActiveSound& Active : Device->GetActiveSounds())
    {
        // A null SoundClass matches the sounds that started without a class.
        if (Active.SoundClass == SoundClass)
        {
            Stopping.push_back(Active.Id);
        }
    }
    for (const uint64 Id : Stopping)
    {
        Device->StopActiveSound(Id);
    }
}
