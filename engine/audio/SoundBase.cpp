#include "audio/SoundBase.h"

IMPLEMENT_CLASS_FLAGS(USoundBase, "/Script/Engine.SoundBase", CLASS_Abstract)
void USoundBase::DescribeClass(TClassBuilder<USoundBase>&) {}
