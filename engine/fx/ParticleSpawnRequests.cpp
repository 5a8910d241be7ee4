/*
 * Spawns an effect component for a request, then appends the request to a list kept by the world,
 * whether or not anything was spawned. A context without a world gets null and leaves no record,
 * since the list lives in a subsystem of that world.
 */
#include "fx/ParticleSpawnRequests.h"

#include "world/World.h"

IMPLEMENT_CLASS(UParticleSpawnRequests, "/Script/Engine.ParticleSpawnRequests")
void UParticleSpawnRequests::DescribeClass(TClassBuilder<UParticleSpawnRequests>&) {}

UFXSystemComponent* UParticleSpawnRequests::Spawn(const UObject* WorldContextObject, UClass* ComponentClass,
                                                  FParticleSpawnRequest Request)
{
    UWorld* World = GetWorldFromContextObject(WorldContextObject);
    if (World == nullptr)
    {
        return nullptr;
    }
    UFXSystemComponent* Component = nullptr;
    if (Request.System != nullptr)
    {
        Component = UFXSystemComponent::Spawn(World, ComponentClass, Request.System,
                                              FTransform(Request.Rotation, Request.Location, Request.Scale),
                                              Request.bAutoDestroy, Request.bAutoRelease);
    }
    // Filled in before the push, because the list keeps its own copy of the request.
    Request.Component = Component;
    if (auto* Requests = World->GetSubsystem<UParticleSpawnRequests>())
    {
        Requests->Requests.push_back(Request);
    }
    return Component;
}
