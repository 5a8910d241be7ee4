#pragma once

#include "core/Class.h"

// A group of sounds that can be silenced together (music, effects).
class USoundClass : public UObject
{
    DECLARE_CLASS(USoundClass, UObject)
};
