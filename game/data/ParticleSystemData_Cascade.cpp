/*
 * Registers the reference to a Cascade system and loads that system on request.
 */
#include "game/data/ParticleSystemData_Cascade.h"

IMPLEMENT_CLASS(UParticleSystemData_Cascade, "/Script/Vantor.ParticleSystemData_Cascade")
void UParticleSystemData_Cascade::DescribeClass(TClassBuilder<UParticleSystemData_Cascade>& Class)
{
    Class.Property<&UParticleSystemData_Cascade::Particle>("Particle", CPF_Edit);
}

// Returns nothing despite its name; GetParticle hands out the reference.
void UParticleSystemData_Cascade::GetParticleSystem() const
{
    Particle.LoadSynchronous();
}
