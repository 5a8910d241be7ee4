/*
 * Describes a theme's three fields as editable properties and, on Load, brings the soft-referenced
 * music and background picture into memory, returning only when they have been asked for one by
 * one.
 */
#include "game/data/ThemeData.h"

#include "game/data/SoundThemeData.h"

IMPLEMENT_CLASS(UThemeData, "/Script/Vantor.ThemeData")
void UThemeData::DescribeClass(TClassBuilder<UThemeData>& Class)
{
    Class.Property<&UThemeData::BackgroundTexture>("BackgroundTexture", CPF_Edit);
    Class.Property<&UThemeData::Music>("Music", CPF_Edit);
    Class.Property<&UThemeData::Sound>("Sound", CPF_Edit);
}

void UThemeData::Load()
{
    for (const TSoftObjectPtr<USoundCue>& Cue : Music)
    {
        Cue.LoadSynchronous();
    }
    BackgroundTexture.LoadSynchronous();
}
