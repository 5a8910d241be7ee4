#include "game/data/GameDeveloperSettings.h"

#include "game/data/GameData.h"

IMPLEMENT_CLASS_FLAGS(UGameDeveloperSettings, "/Script/Vantor.GameDeveloperSettings", CLASS_Config)
void UGameDeveloperSettings::DescribeClass(TClassBuilder<UGameDeveloperSettings>& Class)
{
    Class.Config("Game");
    Class.Property<&UGameDeveloperSettings::GameData>("GameData", CPF_Config);
}
