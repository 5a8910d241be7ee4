/*
 * Registers the abstract sound type and exposes its sound class for editing.
 */
#include "audio/SoundBase.h"

#include "audio/SoundClass.h"

IMPLEMENT_CLASS_FLAGS(USoundBase, "/Script/Engine.SoundBase", CLASS_Abstract)
void USoundBase::DescribeClass(TClassBuilder<USoundBase>& Class)
{
    Class.Property<&USoundBase::SoundClassObject>("SoundClassObject", CPF_Edit);
}
