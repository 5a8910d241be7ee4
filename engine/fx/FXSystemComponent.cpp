#include "fx/FXSystemComponent.h"

#include "world/World.h"

IMPLEMENT_CLASS(UFXSystemComponent, "/Script/Engine.FXSystemComponent")
void UFXSystemComponent::DescribeClass(TClassBuilder<UFXSystemComponent>&) {}

UFXSystemComponent::UFXSystemComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    // Particles are effects, never targets of the pointer.
    SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

UFXSystemComponent* UFXSystemComponent::Spawn(UWorld* World, UClass* Class, UFXSystemAsset* System,
                                              const FTransform& Transform, bool bAutoDestroy)
{
    AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), Transform);
    if (Actor == nullptr)
    {
        return nullptr;
    }
    auto* Component = NewObject<UFXSystemComponent>(Actor, Class);
    Component->System = System;
    // Only the countdown to its end ticks.
    Component->SetComponentTickEnabled(bAutoDestroy);
    Actor->SetRootComponent(Component);
    Actor->SetActorTransform(Transform);
    Component->RegisterComponent();
    return Component;
}

void UFXSystemComponent::SetColorParameter(FName ParameterName, FLinearColor Param)
{
    ColorParameters.Add(ParameterName, Param);
}

void UFXSystemComponent::TickComponent(float DeltaTime)
{
    TimeLeft -= DeltaTime;
    if (TimeLeft <= 0.f)
    {
        GetOwner()->Destroy();
    }
}
