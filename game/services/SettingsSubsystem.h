#pragma once

#include "world/GameInstanceSubsystem.h"

#include <string>

class USaveGameSubsystem;

// The four switches of the player (music, sound, vibration, camera shake). Each lives in the save object
// under its key, so it survives the run; switching music or sound also tells the audio service.
class USettingsSubsystem : public UGameInstanceSubsystem
{
    DECLARE_CLASS(USettingsSubsystem, UGameInstanceSubsystem)
public:
    // Reads the switches from the save service, which starts first. A switch that was never saved is on.
    void Initialize(FSubsystemCollectionBase& Collection) override;

    // An unchanged value does nothing. Switching off stops the sounds of the music class; either way the
    // audio service broadcasts the new value.
    void SetMusicEnabled(bool InEnabled);
    // The same for the sound class.
    void SetSoundEnabled(bool InEnabled);
    // Stored and saved every time, changed or not; whoever vibrates or shakes asks the switch each time.
    void SetVibrationEnabled(bool InEnabled);
    void SetCameraShakeEnabled(bool InEnabled);

    bool IsMusicEnabled() const { return bMusicEnabled; }
    bool IsSoundEnabled() const { return bSoundEnabled; }
    bool IsVibrationEnabled() const { return bVibrationEnabled; }
    bool IsCameraShakeEnabled() const { return bCameraShakeEnabled; }

private:
    enum class ESwitchedClass
    {
        Music,
        Sound,
    };
    // Saves a changed music or sound switch, stops its class when switched off and broadcasts it.
    void SwitchAudio(bool& bSwitch, const std::string& Key, ESwitchedClass Class, bool InEnabled);
    USaveGameSubsystem* FindSaveService() const;
    // Leaves Value as it is when nothing was saved under Key.
    void LoadSwitch(const std::string& Key, bool& Value) const;
    void SaveSwitch(const std::string& Key, bool Value) const;

    const std::string MusicKey = "Settings_Music";
    const std::string SoundKey = "Settings_Sound";
    const std::string VibrationKey = "Settings_Vibration";
    const std::string CameraShakeKey = "Settings_CameraShake";

    bool bMusicEnabled = true;
    bool bSoundEnabled = true;
    bool bVibrationEnabled = true;
    bool bCameraShakeEnabled = true;
};

// The settings service of the game instance of the context's world; null outside a running game.
USettingsSubsystem* GetSettingsSubsystem(const UObject* WorldContextObject);
