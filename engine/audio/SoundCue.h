#pragma once

#include "audio/SoundBase.h"

// A sound asset that content plays by reference: music and the named cues of the game. It plays one wave.
class USoundCue : public USoundBase
{
    DECLARE_CLASS(USoundCue, USoundBase)
public:
    const USoundWave* GetSoundWave() const override { return Wave; }
    float GetVolumeMultiplier() const override { return VolumeMultiplier; }
    bool IsLooping() const override { return bLooping; }

private:
    USoundWave* Wave = nullptr;
    float VolumeMultiplier = 1.f;
    bool bLooping = false;
};
