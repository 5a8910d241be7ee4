/*
 * Registers the one selection setting, whether releasing drops the selection, as an editable
 * property.
 */
#include "game/data/SelectComponentData.h"

IMPLEMENT_CLASS(USelectComponentData, "/Script/Vantor.SelectComponentData")
void USelectComponentData::DescribeClass(TClassBuilder<USelectComponentData>& Class)
{
    Class.Property<&USelectComponentData::bDropSelectionOnRelease>("bDropSelectionOnRelease", CPF_Edit);
}
