#pragma once

#include "assets/DeveloperSettings.h"
#include "assets/SoftObjectPtr.h"

class UGameData;

// The project setting that names the root data asset, read from the "Game" configuration:
//   [/Script/Vantor.GameDeveloperSettings]
//   GameData=/Game/Data/DA_GameData.DA_GameData
class UGameDeveloperSettings : public UDeveloperSettings
{
    DECLARE_CLASS(UGameDeveloperSettings, UDeveloperSettings)
public:
    const TSoftObjectPtr<UGameData>& GetGameData() const { return GameData; }

private:
    TSoftObjectPtr<UGameData> GameData;
};
