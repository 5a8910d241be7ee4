#pragma once

#include "core/Class.h"

// The base of everything that can be played as a sound.
class USoundBase : public UObject
{
    DECLARE_CLASS(USoundBase, UObject)
};
