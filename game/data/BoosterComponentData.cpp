/*
 * Registers the booster list and the two selection switches as editable properties; whatever
 * content leaves unset keeps the default given in the class.
 */
#include "game/data/BoosterComponentData.h"

#include "game/data/BoosterData.h"

IMPLEMENT_CLASS(UBoosterComponentData, "/Script/Vantor.BoosterComponentData")
void UBoosterComponentData::DescribeClass(TClassBuilder<UBoosterComponentData>& Class)
{
    Class.Property<&UBoosterComponentData::Boosters>("Boosters", CPF_Edit);
    Class.Property<&UBoosterComponentData::bDeselectOnEachUse>("bDeselectOnEachUse", CPF_Edit);
    Class.Property<&UBoosterComponentData::bCanSelectOtherBooster>("bCanSelectOtherBooster", CPF_Edit);
}
