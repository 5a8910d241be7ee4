#include "world/ActorComponent.h"

#include "world/Actor.h"

IMPLEMENT_CLASS_FLAGS(UActorComponent, "/Script/Engine.ActorComponent", CLASS_Abstract)
void UActorComponent::DescribeClass(TClassBuilder<UActorComponent>&) {}

UActorComponent::UActorComponent()
{
    PrimaryComponentTick.bCanEverTick = false;
    // The outer is known from here on, so components made in an actor's constructor are listed at once.
    for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
    {
        if (AActor* Actor = Cast<AActor>(Outer))
        {
            Owner = Actor;
            OrdinalInOwner = Owner->AddOwnedComponent(this);
            break;
        }
    }
}

UActorComponent::~UActorComponent()
{
    // The owner is among the outers, which are freed after what they own.
    if (Owner != nullptr)
    {
        Owner->RemoveOwnedComponent(this);
    }
}

void UActorComponent::RegisterComponent()
{
    if (Owner != nullptr && Owner->HasActorBegunPlay())
    {
        DispatchBeginPlay();
    }
}

void UActorComponent::DestroyComponent()
{
    if (!IsPendingKill())
    {
        RouteEndPlay(EEndPlayReason::Destroyed);
        MarkPendingKill();
    }
}

void UActorComponent::DispatchBeginPlay()
{
    if (bHasBegunPlay || IsPendingKill())
    {
        return;
    }
    bHasBegunPlay = true;
    PrimaryComponentTick.RegisterTickFunction(Owner != nullptr ? Owner->GetWorldTickLists() : nullptr, Owner,
                                              this, OrdinalInOwner);
    BeginPlay();
}

void UActorComponent::RouteEndPlay(EEndPlayReason::Type Reason)
{
    if (!bHasBegunPlay)
    {
        return;
    }
    bHasBegunPlay = false;
    PrimaryComponentTick.UnRegisterTickFunction();
    EndPlay(Reason);
}
