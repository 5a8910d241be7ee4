#include "game/data/GameDataAccess.h"

#include "game/data/GameData.h"
#include "game/data/GameDeveloperSettings.h"
#include "game/data/ThemeData.h"

UGameData* GetGameData()
{
    // The class default object is made from the configuration on first request.
    return GetMutableDefault<UGameDeveloperSettings>()->GetGameData().LoadSynchronous();
}

USoundThemeData* GetSoundThemeData()
{
    const UGameData* GameData = GetGameData();
    const UThemeData* ThemeData = GameData != nullptr ? GameData->GetThemeData() : nullptr;
    return ThemeData != nullptr ? ThemeData->GetSound() : nullptr;
}
