#pragma once

#include "audio/SoundBase.h"

// A sound asset that content plays by reference: music and the named cues of the game.
class USoundCue : public USoundBase
{
    DECLARE_CLASS(USoundCue, USoundBase)
};
