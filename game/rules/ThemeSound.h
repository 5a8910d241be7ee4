#pragma once

#include "assets/SoftObjectPtr.h"
#include "audio/SoundCue.h"

class UObject;
class USoundThemeData;

// Which named sound of the theme a rule plays.
using FThemeSound = const TSoftObjectPtr<USoundCue>& (USoundThemeData::*)() const;

// Plays the theme's sound through the audio service of the context's world, which holds it back while
// sound is off. Without a theme or a running game nothing plays: the rule itself goes on.
void PlayThemeSound(const UObject* WorldContext, FThemeSound Sound);
