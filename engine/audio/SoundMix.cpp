/*
 * Registers the sound mix type, which declares no properties.
 */
#include "audio/SoundMix.h"

IMPLEMENT_CLASS(USoundMix, "/Script/Engine.SoundMix")
void USoundMix::DescribeClass(TClassBuilder<USoundMix>&) {}
