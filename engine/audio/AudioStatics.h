#pragma once

class AActor;
class UObject;
class USoundBase;
class USoundClass;
class USoundConcurrency;

// Sound functions for any object inside a world (the world context). An unusable context is reported and
// nothing plays.
class UAudioStatics
{
public:
    UAudioStatics() = delete;

    // Plays Sound without position in the world of the context. A user-interface sound keeps playing while
    // the game is paused; the others pause with it. The backend plays at the sound's own pitch from its
    // start, and sounds are not limited in number, so PitchMultiplier, StartTime, ConcurrencySettings and
    // OwningActor are taken for the callers' sake and have no effect.
    static void PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound,
                            float VolumeMultiplier = 1.f, float PitchMultiplier = 1.f, float StartTime = 0.f,
                            USoundConcurrency* ConcurrencySettings = nullptr,
                            const AActor* OwningActor = nullptr, bool bIsUISound = true);

    // Stops the active sounds of the context's world whose sound class is exactly SoundClass; sounds of its
    // child classes play on.
    static void StopActiveSoundsOfClass(const UObject* WorldContextObject, const USoundClass* SoundClass);
};
