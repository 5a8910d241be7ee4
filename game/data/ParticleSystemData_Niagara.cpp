/*
 * Registers the reference to a Niagara system and loads that system on request.
 */
#include "game/data/ParticleSystemData_Niagara.h"

IMPLEMENT_CLASS(UParticleSystemData_Niagara, "/Script/Vantor.ParticleSystemData_Niagara")
void UParticleSystemData_Niagara::DescribeClass(TClassBuilder<UParticleSystemData_Niagara>& Class)
{
    Class.Property<&UParticleSystemData_Niagara::Particle>("Particle", CPF_Edit);
}

// Returns nothing despite its name; GetParticle hands out the reference.
void UParticleSystemData_Niagara::GetParticleSystem() const
{
    Particle.LoadSynchronous();
}
