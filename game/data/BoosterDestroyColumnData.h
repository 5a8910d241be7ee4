#pragma once

#include "fx/ParticleSystem.h"
#include "game/data/BoosterData.h"

// The crystal: destroys the screen column under the pointer, with a particle shown where it is used.
class UBoosterDestroyColumnData : public UBoosterData
{
    DECLARE_CLASS(UBoosterDestroyColumnData, UBoosterData)
public:
    const TSoftObjectPtr<UParticleSystem>& GetParticleCascade() const { return ParticleCascade; }
    // Extra destroy time of the column's figures.
    float GetDestroyDelay() const { return DestroyDelay; }

    // The booster's texture, then the particle.
    void Load() override;

private:
    TSoftObjectPtr<UParticleSystem> ParticleCascade;
    float DestroyDelay = 0.1f;
};
