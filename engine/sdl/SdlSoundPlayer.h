#pragma once

#include "backend/PlatformBackend.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

// Sound output through SDL_mixer. The audio device opens with the first sound, so that a run that plays
// nothing needs none. Without a device (none on the machine, or SDL_mixer refuses it) the reason is reported
// once and the game goes on silent. Each file is decoded once and kept as a chunk; every sound, music
// included, plays on a mixer channel of its own.
class FSdlSoundPlayer
{
public:
    FSdlSoundPlayer() = default;
    ~FSdlSoundPlayer();
    FSdlSoundPlayer(const FSdlSoundPlayer&) = delete;
    FSdlSoundPlayer& operator=(const FSdlSoundPlayer&) = delete;

    FSoundHandle Play(const std::filesystem::path& File, float Volume, bool bLooping);
    void Stop(FSoundHandle Sound);
    void SetPaused(FSoundHandle Sound, bool bPaused);
    bool IsFinished(FSoundHandle Sound) const;

private:
    enum class EDevice
    {
        NotOpened,
        Open,
        Missing,
    };

    bool OpenDevice();
    Mix_Chunk* FindChunk(const std::filesystem::path& File);
    // The mixer channel the sound still plays on, or -1 when it has finished or was never started.
    int FindChannel(FSoundHandle Sound) const;

    EDevice Device = EDevice::NotOpened;
    std::unordered_map<std::string, Mix_Chunk*> Chunks;
    // A channel's newest sound; an older handle whose channel went to a newer sound has finished.
    std::vector<FSoundHandle> ChannelSounds;
    std::unordered_map<FSoundHandle, int> SoundChannels;
    FSoundHandle NextHandle = 1;
};
