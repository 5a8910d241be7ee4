#pragma once

#include "audio/SoundBase.h"

#include <filesystem>
#include <string>

// A sound file of the content (.wav or .ogg). Only its header is read: the backend plays the file itself.
class USoundWave : public USoundBase
{
    DECLARE_CLASS(USoundWave, USoundBase)
public:
    const USoundWave* GetSoundWave() const override { return this; }

    const std::filesystem::path& GetFile() const { return File; }
    float GetDuration() const { return Duration; }
    int32 GetSampleRate() const { return SampleRate; }
    int32 GetNumChannels() const { return NumChannels; }

    // Makes the wave of a sound file of the mounted content; null, with Error naming the file and the fault,
    // when its header is not that of a sound the engine plays.
    static USoundWave* Load(const std::filesystem::path& File, std::string& Error);

private:
    std::filesystem::path File;
    float Duration = 0.f;
    int32 SampleRate = 0;
    int32 NumChannels = 0;
};
