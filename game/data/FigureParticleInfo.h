#pragma once

#include "core/Class.h"
#include "game/data/SceneLayer.h"

class UParticleSystemData;

// One particle system shown when a figure is destroyed, and the layers it is drawn on. A new element
// starts on the ExplosionBack layer of both kinds.
struct FFigureParticleInfo
{
    DECLARE_STRUCT(FFigureParticleInfo)

    // Owned by the asset that holds the array.
    UParticleSystemData* Particle = nullptr;
    ESceneLayer SceneLayer = ESceneLayer::ExplosionBack;
    ETranslucentLayer TranslucentLayer = ETranslucentLayer::ExplosionBack;
};
