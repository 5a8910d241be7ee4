/*
 * Packs the arguments of a Cascade spawn into an FParticleSpawnRequest and passes it on to
 * UParticleSpawnRequests::Spawn together with the component class wanted.
 */
#include "fx/FXStatics.h"

#include "fx/ParticleSpawnRequests.h"
#include "fx/ParticleSystem.h"
#include "fx/ParticleSystemComponent.h"

UParticleSystemComponent*
UFXStatics::SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate,
                                   FVector Location, FRotator Rotation, FVector Scale, bool bAutoDestroy,
                                   EPSCPoolMethod PoolingMethod, bool bAutoActivateSystem)
{
    FParticleSpawnRequest Request;
    Request.System = EmitterTemplate;
    Request.Location = Location;
    Request.Rotation = Rotation;
    Request.Scale = Scale;
    Request.bAutoDestroy = bAutoDestroy;
    Request.bAutoActivate = bAutoActivateSystem;
    // Pooling comes down to one flag: a method other than AutoRelease means no pooling.
    Request.bAutoRelease = PoolingMethod == EPSCPoolMethod::AutoRelease;
    // The unchecked downcast relies on Spawn returning null or a component of the class passed
    // here.
    return static_cast<UParticleSystemComponent*>(
        UParticleSpawnRequests::Spawn(WorldContextObject, UParticleSystemComponent::StaticClass(), Request));
}
