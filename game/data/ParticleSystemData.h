#pragma once

#include "core/Class.h"

// The particle system shown for a figure, made inline inside the visual data that owns it (never an asset
// of its own). One kind per particle technology.
class UParticleSystemData : public UObject
{
    DECLARE_CLASS(UParticleSystemData, UObject)
public:
    // Loads the particle system of this kind now, so that it is in memory before play. The base has none.
    virtual void GetParticleSystem() const {}
};
