/*
 * Registers the abstract base of the particle kinds, which has no properties.
 */
#include "game/data/ParticleSystemData.h"

IMPLEMENT_CLASS_FLAGS(UParticleSystemData, "/Script/Vantor.ParticleSystemData", CLASS_Abstract)
void UParticleSystemData::DescribeClass(TClassBuilder<UParticleSystemData>&) {}
