#pragma once

#include "core/Class.h"
#include "fx/ParticleEmitter.h"

#include <vector>

// The common base of the two kinds of particle system asset: both describe their particles with the same
// emitters, drawn together, first emitter first.
class UFXSystemAsset : public UObject
{
    DECLARE_CLASS(UFXSystemAsset, UObject)
public:
    std::vector<FParticleEmitter> Emitters;

    // Counts, rates and times out of their range are brought into it, with a warning naming the asset:
    // none below 0, no more than FParticleEmitter::MaxParticles at once, ranges from low to high.
    void PostLoad() override;
};
