/*
 * Registers the destroy time for editing; without a content value it stays 0.15.
 */
#include "game/data/DestroyComponentData.h"

IMPLEMENT_CLASS(UDestroyComponentData, "/Script/Vantor.DestroyComponentData")
void UDestroyComponentData::DescribeClass(TClassBuilder<UDestroyComponentData>& Class)
{
    Class.Property<&UDestroyComponentData::DestroyTime>("DestroyTime", CPF_Edit);
}
