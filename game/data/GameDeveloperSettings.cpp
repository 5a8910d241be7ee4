/*
 * Ties the soft reference to the root asset to the Game configuration, so a project can name it
 * without code.
 */
#include "game/data/GameDeveloperSettings.h"

#include "game/data/GameData.h"

IMPLEMENT_CLASS(UGameDeveloperSettings, "/Script/Vantor.GameDeveloperSettings")
void UGameDeveloperSettings::DescribeClass(TClassBuilder<UGameDeveloperSettings>& Class)
{
    Class.Config("Game");
    Class.Property<&UGameDeveloperSettings::GameData>("GameData", CPF_Config);
}
