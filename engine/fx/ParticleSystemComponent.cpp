/*
 * Registers the classic particle component class, with no properties of its own.
 */
#include "fx/ParticleSystemComponent.h"

IMPLEMENT_CLASS(UParticleSystemComponent, "/Script/Engine.ParticleSystemComponent")
void UParticleSystemComponent::DescribeClass(TClassBuilder<UParticleSystemComponent>&) {}
