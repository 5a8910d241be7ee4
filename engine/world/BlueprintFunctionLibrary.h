#pragma once

#include "core/Class.h"

// The base of classes that only hold static functions for content to call; no objects of them are made.
class UBlueprintFunctionLibrary : public UObject
{
    DECLARE_CLASS(UBlueprintFunctionLibrary, UObject)
};
