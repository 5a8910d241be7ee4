/*
 * Looks up the theme and the audio service on each call and uses the member pointer to choose the
 * theme's sound.
 */
#include "game/rules/ThemeSound.h"

#include "game/data/GameDataAccess.h"
#include "game/data/SoundThemeData.h"
#include "game/services/AudioSubsystem.h"

void PlayThemeSound(const UObject* WorldContext, FThemeSound Sound)
{
    const USoundThemeData* Theme = GetSoundThemeData();
    UAudioSubsystem* Audio = GetAudioSubsystem(WorldContext);
    if (Theme != nullptr && Audio != nullptr)
    {
        Audio->PlaySound((Theme->*Sound)());
    }
}
