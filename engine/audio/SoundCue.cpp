/*
 * Registers the cue type and exposes as editable properties the three values its getters hand to
 * playback.
 */
#include "audio/SoundCue.h"

#include "audio/SoundWave.h"

IMPLEMENT_CLASS(USoundCue, "/Script/Engine.SoundCue")
void USoundCue::DescribeClass(TClassBuilder<USoundCue>& Class)
{
    Class.Property<&USoundCue::Wave>("Wave", CPF_Edit);
    Class.Property<&USoundCue::VolumeMultiplier>("VolumeMultiplier", CPF_Edit);
    Class.Property<&USoundCue::bLooping>("bLooping", CPF_Edit);
}
