/*
 * Registers the sound class type with its editable parent link.
 */
#include "audio/SoundClass.h"

IMPLEMENT_CLASS(USoundClass, "/Script/Engine.SoundClass")
void USoundClass::DescribeClass(TClassBuilder<USoundClass>& Class)
{
    Class.Property<&USoundClass::ParentClass>("ParentClass", CPF_Edit);
}
