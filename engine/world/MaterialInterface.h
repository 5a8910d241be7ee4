#pragma once

#include "core/Class.h"

// The base of what a primitive draws with; the 2-D layer derives its materials from it.
class UMaterialInterface : public UObject
{
    DECLARE_CLASS(UMaterialInterface, UObject)
};
