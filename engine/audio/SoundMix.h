#pragma once

#include "core/Class.h"

// A set of volume adjustments applied to sound classes.
class USoundMix : public UObject
{
    DECLARE_CLASS(USoundMix, UObject)
};
