/*
 * Keeps the player's switches in memory, fills them from the save service at start and stores each
 * change back there. Vibration and camera shake are just set and saved. Music and sound go through
 * SwitchAudio, which also stops the playing sounds of the class and broadcasts the new value
 * through the audio service. The getters read the members, so the save object is touched only at
 * start and on a change.
 */
#include "game/services/SettingsSubsystem.h"

#include "audio/SoundClass.h"
#include "game/data/AudioData.h"
#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/services/AudioSubsystem.h"
#include "game/services/SaveGameSubsystem.h"
#include "game/services/VantorSaveGame.h"
#include "world/GameInstance.h"
#include "world/World.h"

IMPLEMENT_CLASS(USettingsSubsystem, "/Script/Vantor.SettingsSubsystem")
void USettingsSubsystem::DescribeClass(TClassBuilder<USettingsSubsystem>& Class)
{
    Class.Property<&USettingsSubsystem::bMusicEnabled>("bMusicEnabled", CPF_ContentReadOnly);
    Class.Property<&USettingsSubsystem::bSoundEnabled>("bSoundEnabled", CPF_ContentReadOnly);
    Class.Property<&USettingsSubsystem::bVibrationEnabled>("bVibrationEnabled", CPF_ContentReadOnly);
    Class.Property<&USettingsSubsystem::bCameraShakeEnabled>("bCameraShakeEnabled", CPF_ContentReadOnly);
}

void USettingsSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    // LoadSwitch reads from the save service, so its save object must be ready before the four
    // loads below.
    Collection.InitializeDependency<USaveGameSubsystem>();
    LoadSwitch(MusicKey, bMusicEnabled);
    LoadSwitch(SoundKey, bSoundEnabled);
    LoadSwitch(VibrationKey, bVibrationEnabled);
    LoadSwitch(CameraShakeKey, bCameraShakeEnabled);
}

void USettingsSubsystem::SetMusicEnabled(bool InEnabled)
{
    SwitchAudio(bMusicEnabled, MusicKey, ESwitchedClass::Music, InEnabled);
}

void USettingsSubsystem::SetSoundEnabled(bool InEnabled)
{
    SwitchAudio(bSoundEnabled, SoundKey, ESwitchedClass::Sound, InEnabled);
}

void USettingsSubsystem::SetVibrationEnabled(bool InEnabled)
{
    bVibrationEnabled = InEnabled;
    SaveSwitch(VibrationKey, InEnabled);
}

void USettingsSubsystem::SetCameraShakeEnabled(bool InEnabled)
{
    bCameraShakeEnabled = InEnabled;
    SaveSwitch(CameraShakeKey, InEnabled);
}

void USettingsSubsystem::SwitchAudio(bool& bSwitch, const std::string& Key, ESwitchedClass Class,
                                     bool InEnabled)
{
    // With music on, SetMusicEnabled(true) ends here: nothing is saved, stopped or broadcast.
    if (InEnabled == bSwitch)
    {
        return;
    }
    // Set before the stop and the broadcast, so a listener that asks the getter sees the new value
    // and PlaySound already refuses new cues.
    bSwitch = InEnabled;
    // Saved before the audio lookups, so the choice is kept even when the return below skips the
    // stop and the broadcast.
    SaveSwitch(Key, InEnabled);
    // The audio service names this one as its dependency, so it is looked up here, when a switch
    // changes; a dependency in both directions would be a cycle.
    UAudioSubsystem* Audio = GetAudioSubsystem(this);
    const UGameData* GameData = GetGameData();
    const UAudioData* AudioData = GameData != nullptr ? GameData->GetAudioData() : nullptr;
    if (Audio == nullptr || AudioData == nullptr)
    {
        return;
    }
    if (!InEnabled)
    {
        const TSoftObjectPtr<USoundClass>& SoundClass =
            Class == ESwitchedClass::Music ? AudioData->GetMusic() : AudioData->GetSound();
        // The class is loaded if needed; if that gives null, StopSoundClass does nothing and the
        // broadcast still follows.
        Audio->StopSoundClass(SoundClass.LoadSynchronous());
    }
    (Class == ESwitchedClass::Music ? Audio->OnMusicEnabledChanged : Audio->OnSoundEnabledChanged)
        .Broadcast(InEnabled);
}

// A game without save service, or whose service has no save object, keeps the defaults for the run.
USaveGameSubsystem* USettingsSubsystem::FindSaveService() const
{
    const UGameInstance* GameInstance = GetGameInstance();
    return GameInstance != nullptr ? GameInstance->GetSubsystem<USaveGameSubsystem>() : nullptr;
}

void USettingsSubsystem::LoadSwitch(const std::string& Key, bool& Value) const
{
    if (const USaveGameSubsystem* Save = FindSaveService())
    {
        // The result can be ignored: on false, Value keeps the member's initial true, while a
        // saved false replaces it.
        Save->LoadFromMap<bool>(Key, Value);
    }
}

void USettingsSubsystem::SaveSwitch(const std::string& Key, bool Value) const
{
    if (USaveGameSubsystem* Save = FindSaveService())
    {
        // This changes the save object in memory; the slot itself is written when the save service
        // shuts down.
        Save->SaveBool(Key, Value);
    }
}

USettingsSubsystem* GetSettingsSubsystem(const UObject* WorldContextObject)
{
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    const UGameInstance* GameInstance = World != nullptr ? World->GetGameInstance() : nullptr;
    return GameInstance != nullptr ? GameInstance->GetSubsystem<USettingsSubsystem>() : nullptr;
}
