/*
 * Registers the gamepad cursor's switch, stick speed and stick tolerance as editable properties,
 * under the names of their fields.
 */
#include "game/data/InputData.h"

IMPLEMENT_CLASS(UInputData, "/Script/Vantor.InputData")
void UInputData::DescribeClass(TClassBuilder<UInputData>& Class)
{
    Class.Property<&UInputData::bEnableGamepad>("bEnableGamepad", CPF_Edit);
    Class.Property<&UInputData::StickSpeed>("StickSpeed", CPF_Edit);
    Class.Property<&UInputData::StickTolerance>("StickTolerance", CPF_Edit);
}
