#pragma once

#include "backend/PlatformBackend.h"
#include "core/WeakObjectPtr.h"

#include <vector>

class USoundBase;
class USoundClass;

// A sound that is playing (or paused) in one world.
struct FActiveSound
{
    uint64 Id = 0;
    TWeakObjectPtr<USoundBase> Sound;
    // The sound's class when it started; compared by identity.
    USoundClass* SoundClass = nullptr;
    FSoundHandle Handle = 0;
    float Duration = 0.f;
    // Seconds it has sounded, pauses not counted.
    float PlaybackTime = 0.f;
    bool bLooping = false;
    // Keeps playing while the game is paused.
    bool bIsUISound = false;
    bool bPaused = false;
};

// The sounds of one world: plays them through the platform's sound output, pauses those of the game while
// the game is paused, and drops one-shots when they have played to their end.
class FAudioDevice
{
public:
    explicit FAudioDevice(IPlatformBackend& Output);
    // The world's sounds end with it.
    ~FAudioDevice();
    FAudioDevice(const FAudioDevice&) = delete;
    FAudioDevice& operator=(const FAudioDevice&) = delete;

    // Starts Sound at Volume times its own volume; a sound that is not a user-interface sound starts paused
    // while the game is. A sound without a wave plays nothing.
    void PlaySound(USoundBase* Sound, float Volume, bool bIsUISound);
    void StopActiveSound(uint64 Id);
    void StopAllSounds();
    const std::vector<FActiveSound>& GetActiveSounds() const { return ActiveSounds; }

    // Pauses the game's sounds while the game is paused and resumes them after; user-interface sounds go on.
    void SetGamePaused(bool bPaused);
    // Once a frame, paused or not: follows the game's pause and drops the sounds that have finished.
    void Update(float DeltaSeconds, bool bGamePaused);

private:
    IPlatformBackend& Output;
    std::vector<FActiveSound> ActiveSounds;
    uint64 NextId = 1;
    bool bGamePaused = false;
};
