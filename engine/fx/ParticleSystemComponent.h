#pragma once

#include "fx/FXSystemComponent.h"

// A component showing a particle system of the classic (Cascade) kind.
class UParticleSystemComponent : public UFXSystemComponent
{
    DECLARE_CLASS(UParticleSystemComponent, UFXSystemComponent)
};
