/*
 * Registers the classic particle system class, with no properties of its own.
 */
#include "fx/ParticleSystem.h"

IMPLEMENT_CLASS(UParticleSystem, "/Script/Engine.ParticleSystem")
void UParticleSystem::DescribeClass(TClassBuilder<UParticleSystem>&) {}
