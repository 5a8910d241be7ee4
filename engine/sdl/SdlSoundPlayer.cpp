#include "sdl/SdlSoundPlayer.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace
{
// Enough for the music, a burst of effects and the end-of-game fanfare at once.
constexpr int MixChannels = 32;
} // namespace

FSdlSoundPlayer::~FSdlSoundPlayer()
{
    if (Device != EDevice::Open)
    {
        return;
    }
    Mix_HaltChannel(-1);
    for (const auto& [File, Chunk] : Chunks)
    {
        Mix_FreeChunk(Chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool FSdlSoundPlayer::OpenDevice()
{
    if (Device != EDevice::NotOpened)
    {
        return Device == EDevice::Open;
    }
    Device = EDevice::Missing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        LogWarning("Sdl", "no sound: SDL audio did not start: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        LogWarning("Sdl", "no sound: no audio device could be opened: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    ChannelSounds.assign(static_cast<size_t>(Mix_AllocateChannels(MixChannels)), 0);
    Device = EDevice::Open;
    return true;
}

Mix_Chunk* FSdlSoundPlayer::FindChunk(const std::filesystem::path& File)
{
    const std::string Key = File.string();
    if (const auto Found = Chunks.find(Key); Found != Chunks.end())
    {
        return Found->second;
    }
    // A file that cannot be decoded is remembered as null, so it is reported once.
    // The file is opened and closed here: SDL_mixer leaks its own file handle when decoding fails.
    SDL_RWops* Source = SDL_RWFromFile(Key.c_str(), "rb");
    Mix_Chunk* Chunk = Source != nullptr ? Mix_LoadWAV_RW(Source, 0) : nullptr;
    if (Chunk == nullptr)
    {
        LogWarning("Sdl", "cannot play {}: {}", Key, Mix_GetError());
    }
    if (Source != nullptr)
    {
        SDL_RWclose(Source);
    }
    Chunks.emplace(Key, Chunk);
    return Chunk;
}

FSoundHandle FSdlSoundPlayer::Play(const std::filesystem::path& File, float Volume, bool bLooping)
{
    if (!OpenDevice())
    {
        return 0;
    }
    Mix_Chunk* Chunk = FindChunk(File);
    if (Chunk == nullptr)
    {
        return 0;
    }
    // The volume is set before the channel starts, so that the mixer never plays a moment at the last one.
    const int Channel = Mix_GroupAvailable(-1);
    if (Channel < 0 || static_cast<size_t>(Channel) >= ChannelSounds.size())
    {
        // Every channel is busy: this sound is dropped rather than cutting another short.
        return 0;
    }
    Mix_Volume(Channel, static_cast<int>(std::lround(std::clamp(Volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(Channel, Chunk, bLooping ? -1 : 0) != Channel)
    {
        return 0;
    }
    const FSoundHandle Sound = NextHandle++;
    SoundChannels.erase(ChannelSounds[static_cast<size_t>(Channel)]);
    ChannelSounds[static_cast<size_t>(Channel)] = Sound;
    SoundChannels[Sound] = Channel;
    return Sound;
}

int FSdlSoundPlayer::FindChannel(FSoundHandle Sound) const
{
    const auto Found = SoundChannels.find(Sound);
    if (Found == SoundChannels.end() || Mix_Playing(Found->second) == 0)
    {
        return -1;
    }
    return Found->second;
}

void FSdlSoundPlayer::Stop(FSoundHandle Sound)
{
    if (const int Channel = FindChannel(Sound); Channel >= 0)
    {
        Mix_HaltChannel(Channel);
    }
    SoundChannels.erase(Sound);
}

void FSdlSoundPlayer::SetPaused(FSoundHandle Sound, bool bPaused)
{
    if (const int Channel = FindChannel(Sound); Channel >= 0)
    {
        bPaused ? Mix_Pause(Channel) : Mix_Resume(Channel);
    }
}

bool FSdlSoundPlayer::IsFinished(FSoundHandle Sound) const
{
    return FindChannel(Sound) < 0;
}
