#include "audio/SoundCue.h"

IMPLEMENT_CLASS(USoundCue, "/Script/Engine.SoundCue")
void USoundCue::DescribeClass(TClassBuilder<USoundCue>&) {}
