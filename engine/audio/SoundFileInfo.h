#pragma once

#include "core/CoreTypes.h"

#include <filesystem>
#include <string>

// What the engine needs to know of a sound file without decoding it; the backend plays the file itself.
struct FSoundFileInfo
{
    int32 SampleRate = 0;
    int32 NumChannels = 0;
    float Duration = 0.f;
};

// Reads the header of a WAV file (RIFF, 16-bit PCM or 32-bit float) or an Ogg Vorbis file: format and
// duration. False, with Error naming what is wrong, for anything else or a damaged header.
bool ReadSoundFileInfo(const std::filesystem::path& File, FSoundFileInfo& Info, std::string& Error);
