/*
 * Turns the arguments of a Niagara spawn into an FParticleSpawnRequest and leaves the rest to
 * UParticleSpawnRequests::Spawn, naming UNiagaraComponent as the class to make.
 */
#include "fx/NiagaraFunctionLibrary.h"

#include "fx/NiagaraComponent.h"
#include "fx/NiagaraSystem.h"
#include "fx/ParticleSpawnRequests.h"

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAtLocation(
    const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate, FVector Location, FRotator Rotation,
    FVector Scale, bool bAutoDestroy, bool bAutoActivate, ENCPoolMethod PoolingMethod, bool bPreCullCheck)
{
    FParticleSpawnRequest Request;
    Request.System = SystemTemplate;
    Request.Location = Location;
    Request.Rotation = Rotation;
    Request.Scale = Scale;
    Request.bAutoDestroy = bAutoDestroy;
    Request.bAutoActivate = bAutoActivate;
    // Only AutoRelease asks for the pool.
    Request.bAutoRelease = PoolingMethod == ENCPoolMethod::AutoRelease;
    Request.bPreCullCheck = bPreCullCheck;
    // The cast is unchecked and holds as long as Spawn returns null or a component of the
    // requested class.
    return static_cast<UNiagaraComponent*>(
        UParticleSpawnRequests::Spawn(WorldContextObject, UNiagaraComponent::StaticClass(), Request));
}
