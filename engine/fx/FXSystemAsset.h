#pragma once

#include "core/Class.h"

// The common base of the two kinds of particle system asset.
class UFXSystemAsset : public UObject
{
    DECLARE_CLASS(UFXSystemAsset, UObject)
};
