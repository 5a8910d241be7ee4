#pragma once

#include "assets/SoftObjectPtr.h"
#include "audio/SoundCue.h"
#include "core/MulticastDelegate.h"
#include "world/GameInstanceSubsystem.h"

class USoundClass;

// Plays the game's sound cues while sound is on and stops the sounds of a sound class. It carries the two
// switch broadcasts of the settings service, which starts first.
class UAudioSubsystem : public UGameInstanceSubsystem
{
    DECLARE_CLASS(UAudioSubsystem, UGameInstanceSubsystem)
public:
    void Initialize(FSubsystemCollectionBase& Collection) override;

    // Plays Sound in the game's world as a user-interface sound, which the pause does not hold (the
    // end-of-game sounds play right after the game pauses). Nothing is loaded while sound is off, and an
    // empty reference or one to another class plays nothing.
    void PlaySound(const TSoftObjectPtr<USoundCue>& Sound);
    // Stops the active sounds of exactly SoundClass; from any thread, the stop itself runs on the game
    // thread. None stops nothing.
    void StopSoundClass(USoundClass* SoundClass);

    // The new value of each switch, broadcast by the settings service when it changes.
    TMulticastDelegate<bool> OnSoundEnabledChanged;
    TMulticastDelegate<bool> OnMusicEnabledChanged;

private:
    static void StopSoundClassOnGameThread(TWeakObjectPtr<UAudioSubsystem> Audio,
                                           TWeakObjectPtr<USoundClass> SoundClass);
};

// The audio service of the game instance of the context's world; null outside a running game.
UAudioSubsystem* GetAudioSubsystem(const UObject* WorldContextObject);
