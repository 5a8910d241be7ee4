/*
 * Registers the combo's cap and starting count as editable properties, without checking one
 * against the other.
 */
#include "game/data/ComboComponentData.h"

IMPLEMENT_CLASS(UComboComponentData, "/Script/Vantor.ComboComponentData")
void UComboComponentData::DescribeClass(TClassBuilder<UComboComponentData>& Class)
{
    Class.Property<&UComboComponentData::MaxCombo>("MaxCombo", CPF_Edit);
    Class.Property<&UComboComponentData::StartComboCount>("StartComboCount", CPF_Edit);
}
