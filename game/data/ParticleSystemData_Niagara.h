/*
 * Holds a figure's Niagara particle system as a soft reference, loaded through the same virtual
 * call as the other particle kinds.
 */
#pragma once

#include "assets/SoftObjectPtr.h"
#include "fx/NiagaraSystem.h"
#include "game/data/ParticleSystemData.h"

// Particles from a Niagara particle system.
class UParticleSystemData_Niagara : public UParticleSystemData
{
    DECLARE_CLASS(UParticleSystemData_Niagara, UParticleSystemData)
public:
    const TSoftObjectPtr<UNiagaraSystem>& GetParticle() const { return Particle; }

    void GetParticleSystem() const override;

private:
    TSoftObjectPtr<UNiagaraSystem> Particle;
};
