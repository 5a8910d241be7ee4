/*
 * Adds a particle and a delay to the booster's editable properties and extends its loading.
 */
#include "game/data/BoosterDestroyColumnData.h"

IMPLEMENT_CLASS(UBoosterDestroyColumnData, "/Script/Vantor.BoosterDestroyColumnData")
void UBoosterDestroyColumnData::DescribeClass(TClassBuilder<UBoosterDestroyColumnData>& Class)
{
    Class.Property<&UBoosterDestroyColumnData::ParticleCascade>("ParticleCascade", CPF_Edit);
    Class.Property<&UBoosterDestroyColumnData::DestroyDelay>("DestroyDelay", CPF_Edit);
}

void UBoosterDestroyColumnData::Load()
{
    // The texture is private to the base, so only this call loads it.
    Super::Load();
    ParticleCascade.LoadSynchronous();
}
