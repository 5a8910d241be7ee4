/*
 * Keeps the list of sounds started through one platform output and passes each change on to that
 * output by handle. PlaySound appends an entry, the stop functions remove entries, and Update
 * advances their clocks and drops the finished ones. SetGamePaused stores the pause flag that
 * PlaySound reads, so a pause has to be reported before a sound is started for that sound to begin
 * paused.
 */
#include "audio/AudioDevice.h"

#include "audio/SoundBase.h"
#include "audio/SoundWave.h"

#include <algorithm>

FAudioDevice::FAudioDevice(IPlatformBackend& InOutput) : Output(InOutput) {}

FAudioDevice::~FAudioDevice()
{
    StopAllSounds();
}

void FAudioDevice::PlaySound(USoundBase* Sound, float Volume, bool bIsUISound)
{
    const USoundWave* Wave = Sound != nullptr ? Sound->GetSoundWave() : nullptr;
    if (Wave == nullptr)
    {
        return;
    }
    FActiveSound Active;
    // Ids count up and are not reused, so an id kept after its sound has ended matches nothing in
    // StopActiveSound.
    Active.Id = NextId++;
    Active.Sound = Sound;
    Active.SoundClass = Sound->GetSoundClass();
    Active.Duration = Wave->GetDuration();
    Active.bLooping = Sound->IsLooping();
    Active.bIsUISound = bIsUISound;
    // The product is clamped: 0.8 times a multiplier of 1.5 gives 1.2 and plays at 1.
    Active.Handle = Output.PlaySound(
        Wave->GetFile(), std::clamp(Volume * Sound->GetVolumeMultiplier(), 0.f, 1.f), Active.bLooping);
    if (bGamePaused && !bIsUISound)
    {
        Output.SetSoundPaused(Active.Handle, true);
        // Must match what the output was told, or SetGamePaused would see no change later and
        // never resume the sound.
        Active.bPaused = true;
    }
    ActiveSounds.push_back(std::move(Active));
}

void FAudioDevice::StopActiveSound(uint64 Id)
{
    const auto Found = std::find_if(ActiveSounds.begin(), ActiveSounds.end(),
                                    [Id](const FActiveSound& Active) { return Active.Id == Id; });
    if (Found != ActiveSounds.end())
    {
        Output.StopSound(Found->Handle);
        ActiveSounds.erase(Found);
    }
}

void FAudioDevice::StopAllSounds()
{
    for (const FActiveSound& Active : ActiveSounds)
    {
        Output.StopSound(Active.Handle);
    }
    ActiveSounds.clear();
}

void FAudioDevice::SetGamePaused(bool bPaused)
{
    bGamePaused = bPaused;
    for (FActiveSound& Active : ActiveSounds)
    {
        const bool bShouldPause = bGamePaused && !Active.bIsUISound;
        if (bShouldPause != Active.bPaused)
        {
            Output.SetSoundPaused(Active.Handle, bShouldPause);
            Active.bPaused = bShouldPause;
        }
    }
}

void FAudioDevice::Update(float DeltaSeconds, bool bInGamePaused)
{
    // Comes before the clocks advance, so a frame that begins paused adds no time to the game's
    // sounds.
    SetGamePaused(bInGamePaused);
    for (FActiveSound& Active : ActiveSounds)
    {
        if (!Active.bPaused)
        {
            Active.PlaybackTime += DeltaSeconds;
        }
    }
    // A one-shot is done when the output says so, or when its length has passed (an output that cannot
    // tell, or whose sound never started, would otherwise keep it listed for ever).
    std::erase_if(ActiveSounds,
                  [this](const FActiveSound& Active)
                  {
                      return Output.IsSoundFinished(Active.Handle) ||
                             (!Active.bLooping && Active.PlaybackTime >= Active.Duration);
                  });
}
