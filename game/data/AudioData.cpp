/*
 * Registers the three soft references for editing and loads each of them synchronously, so Load
 * returns only when all were tried.
 */
#include "game/data/AudioData.h"

IMPLEMENT_CLASS(UAudioData, "/Script/Vantor.AudioData")
void UAudioData::DescribeClass(TClassBuilder<UAudioData>& Class)
{
    Class.Property<&UAudioData::SoundMix>("SoundMix", CPF_Edit);
    Class.Property<&UAudioData::Sound>("Sound", CPF_Edit);
    Class.Property<&UAudioData::Music>("Music", CPF_Edit);
}

void UAudioData::Load()
{
    SoundMix.LoadSynchronous();
    Sound.LoadSynchronous();
    Music.LoadSynchronous();
}
