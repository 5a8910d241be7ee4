/*
 * Holds a figure's Cascade particle system as a soft reference, which code that knows just the
 * base class can load through the virtual GetParticleSystem.
 */
#pragma once

#include "assets/SoftObjectPtr.h"
#include "fx/ParticleSystem.h"
#include "game/data/ParticleSystemData.h"

// Particles from a classic (Cascade) particle system.
class UParticleSystemData_Cascade : public UParticleSystemData
{
    DECLARE_CLASS(UParticleSystemData_Cascade, UParticleSystemData)
public:
    const TSoftObjectPtr<UParticleSystem>& GetParticle() const { return Particle; }

    void GetParticleSystem() const override;

private:
    TSoftObjectPtr<UParticleSystem> Particle;
};
