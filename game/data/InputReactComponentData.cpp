/*
 * Registers the drag mode bits and the drag distance as editable properties; their defaults, 0 and
 * 5 pixels, stand in the class.
 */
#include "game/data/InputReactComponentData.h"

IMPLEMENT_CLASS(UInputReactComponentData, "/Script/Vantor.InputReactComponentData")
void UInputReactComponentData::DescribeClass(TClassBuilder<UInputReactComponentData>& Class)
{
    Class.Property<&UInputReactComponentData::InputDistanceMode>("InputDistanceMode", CPF_Edit);
    Class.Property<&UInputReactComponentData::ProcessInputDistance>("ProcessInputDistance", CPF_Edit);
}
