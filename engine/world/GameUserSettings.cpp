/*
 * Hands out the class default object as the one settings object, so callers share a single
 * resolution.
 */
#include "world/GameUserSettings.h"

IMPLEMENT_CLASS(UGameUserSettings, "/Script/Engine.GameUserSettings")
void UGameUserSettings::DescribeClass(TClassBuilder<UGameUserSettings>&) {}

UGameUserSettings* UGameUserSettings::GetGameUserSettings()
{
    return static_cast<UGameUserSettings*>(StaticClass()->GetDefaultObject());
}
