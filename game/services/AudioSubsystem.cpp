/*
 * Plays cues and stops the sounds of a class through the engine's audio statics, with the settings
 * service deciding whether a cue may sound. A cue passes the sound switch twice, before and after
 * its load. A stop runs directly on the game thread and is queued to it from other threads. The
 * settings service in turn calls StopSoundClass when the player switches music or sound off.
 */
#include "game/services/AudioSubsystem.h"

#include "audio/AudioDeviceManager.h"
#include "audio/AudioStatics.h"
#include "audio/SoundClass.h"
#include "core/GameThread.h"
#include "game/services/SettingsSubsystem.h"
#include "world/GameInstance.h"
#include "world/World.h"

IMPLEMENT_CLASS(UAudioSubsystem, "/Script/Vantor.AudioSubsystem")
void UAudioSubsystem::DescribeClass(TClassBuilder<UAudioSubsystem>&) {}

void UAudioSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    Collection.InitializeDependency<USettingsSubsystem>();
}

void UAudioSubsystem::PlaySound(const TSoftObjectPtr<USoundCue>& Sound)
{
    // A missing settings service counts as sound off.
    const USettingsSubsystem* Settings = GetSettingsSubsystem(this);
    if (Settings == nullptr || !Settings->IsSoundEnabled())
    {
        return;
    }
    USoundCue* Cue = Sound.LoadSynchronous();
    // Loading may have run content that switched sound off.
    if (Cue != nullptr && Settings->IsSoundEnabled())
    {
        UAudioStatics::PlaySound2D(this, Cue, 1.f, 1.f, 0.f, nullptr, nullptr, true);
    }
}

void UAudioSubsystem::StopSoundClass(USoundClass* SoundClass)
{
    // These checks come before the thread test, so a call with nothing to stop queues no task.
    if (FAudioDeviceManager::Get() == nullptr || IsPendingKill() || SoundClass == nullptr)
    {
        return;
    }
    if (IsInGameThread())
    {
        UAudioStatics::StopActiveSoundsOfClass(this, SoundClass);
        return;
    }
    // The capture is weak, so the queued task neither keeps the two objects alive nor holds a
    // dangling pointer.
    AsyncTaskOnGameThread(
        [Audio = TWeakObjectPtr<UAudioSubsystem>(this), Class = TWeakObjectPtr<USoundClass>(SoundClass)]
        { StopSoundClassOnGameThread(Audio, Class); });
}

void UAudioSubsystem::StopSoundClassOnGameThread(TWeakObjectPtr<UAudioSubsystem> Audio,
                                                 TWeakObjectPtr<USoundClass> SoundClass)
{
    // Either may have gone while the task waited.
    UAudioSubsystem* Service = Audio.Get();
    USoundClass* Class = SoundClass.Get();
    if (Service != nullptr && Class != nullptr)
    {
        UAudioStatics::StopActiveSoundsOfClass(Service, Class);
    }
}

UAudioSubsystem* GetAudioSubsystem(const UObject* WorldContextObject)
{
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    const UGameInstance* GameInstance = World != nullptr ? World->GetGameInstance() : nullptr;
    return GameInstance != nullptr ? GameInstance->GetSubsystem<UAudioSubsystem>() : nullptr;
}
