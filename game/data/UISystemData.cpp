/*
 * Makes the root widget's class editable in content and loads it synchronously on Load, through
 * its soft reference.
 */
#include "game/data/UISystemData.h"

IMPLEMENT_CLASS(UUISystemData, "/Script/Vantor.UISystemData")
void UUISystemData::DescribeClass(TClassBuilder<UUISystemData>& Class)
{
    Class.Property<&UUISystemData::RootWidgetClass>("RootWidgetClass", CPF_Edit);
}

void UUISystemData::Load()
{
    RootWidgetClass.LoadSynchronous();
}
