#pragma once

#include "fx/FXSystemAsset.h"

// A particle system of the classic (Cascade) kind.
class UParticleSystem : public UFXSystemAsset
{
    DECLARE_CLASS(UParticleSystem, UFXSystemAsset)
};
