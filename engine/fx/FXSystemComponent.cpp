/*
 * Carries a particle component from its spawn to its end. Spawn takes a waiting component from the
 * pool or builds a new one on a fresh actor, and Activate then starts the simulation and the
 * ticking. TickComponent steps the simulation until it is complete, switches itself off and hands
 * the component to the pool, destroys its actor or leaves it standing. A pooled component passes
 * through SetReleased on its way in and ResetForReuse on its way out.
 */
#include "fx/FXSystemComponent.h"

#include "core/Math.h"
#include "fx/FXSystemPool.h"
#include "world/World.h"

IMPLEMENT_CLASS(UFXSystemComponent, "/Script/Engine.FXSystemComponent")
void UFXSystemComponent::DescribeClass(TClassBuilder<UFXSystemComponent>&) {}

UFXSystemComponent::UFXSystemComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.TickGroup = TG_PostUpdateWork;
    // Particles are effects, never targets of the pointer.
    SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

UFXSystemComponent* UFXSystemComponent::Spawn(UWorld* World, UClass* Class, UFXSystemAsset* System,
                                              const FTransform& Transform, bool bAutoDestroy,
                                              bool bAutoRelease)
{
    UFXSystemPool* Pool = World->GetSubsystem<UFXSystemPool>();
    UFXSystemComponent* Component =
        bAutoRelease && Pool != nullptr ? Pool->Acquire(Class, System, Transform) : nullptr;
    if (Component == nullptr)
    {
        AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), Transform);
        if (Actor == nullptr)
        {
            return nullptr;
        }
        Component = NewObject<UFXSystemComponent>(Actor, Class);
        // The system and the root are in place before the component is registered.
        Component->System = System;
        Actor->SetRootComponent(Component);
        Actor->SetActorTransform(Transform);
        Component->RegisterComponent();
    }
    // Set for reused components too, since theirs still hold the choices of the previous spawn.
    Component->bAutoDestroy = bAutoDestroy;
    Component->bAutoRelease = bAutoRelease;
    Component->Activate();
    return Component;
}

void UFXSystemComponent::Activate()
{
    Simulation.Start(System, static_cast<uint32>(FMath::Rand()));
    bActive = true;
    SetComponentTickEnabled(true);
}

void UFXSystemComponent::SetColorParameter(FName ParameterName, FLinearColor Param)
{
    ColorParameters.Add(ParameterName, Param);
}

void UFXSystemComponent::ResetForReuse(const FTransform& Transform)
{
    // Without this a reused component would keep the tint its previous user gave it.
    ColorParameters.Empty();
    SetTranslucentSortPriority(0);
    GetOwner()->SetActorTransform(Transform);
    SetVisibility(true);
}

void UFXSystemComponent::SetReleased()
{
    SetVisibility(false);
}

void UFXSystemComponent::TickComponent(float DeltaTime)
{
    if (!bActive)
    {
        return;
    }
    // Completion is tested right after the step, so a component without a system is done on its
    // first tick.
    Simulation.Tick(DeltaTime);
    if (!Simulation.IsComplete())
    {
        return;
    }
    // Playing ends before the component is handed on, so a pooled one does not tick while it
    // waits; Activate turns both back on.
    bActive = false;
    SetComponentTickEnabled(false);
    UFXSystemPool* Pool = GetWorld() != nullptr ? GetWorld()->GetSubsystem<UFXSystemPool>() : nullptr;
    if (bAutoRelease && Pool != nullptr)
    {
        Pool->Release(this);
    }
    else if (bAutoDestroy || bAutoRelease)
    {
        // An auto-release component in a world without a pool ends here as well, since it would
        // otherwise stay behind with nobody to reuse it.
        GetOwner()->Destroy();
    }
}
