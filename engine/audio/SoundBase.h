#pragma once

#include "core/Class.h"

class USoundClass;
class USoundWave;

// The base of everything that can be played as a sound: a wave it plays, with the volume, looping and
// sound class to play it with.
class USoundBase : public UObject
{
    DECLARE_CLASS(USoundBase, UObject)
public:
    USoundClass* GetSoundClass() const { return SoundClassObject; }

    // The wave that sounds; null when there is nothing to play.
    virtual const USoundWave* GetSoundWave() const = 0;
    virtual float GetVolumeMultiplier() const { return 1.f; }
    virtual bool IsLooping() const { return false; }

private:
    USoundClass* SoundClassObject = nullptr;
};
