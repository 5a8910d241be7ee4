#pragma once

#include "core/Class.h"

// The base of the tuning assets that content writes as JSON object assets.
class UDataAsset : public UObject
{
    DECLARE_CLASS(UDataAsset, UObject)
};
