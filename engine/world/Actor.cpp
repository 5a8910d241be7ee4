/*
 * Carries an actor through its life and places it through its root component. FinishSpawning moves
 * and constructs it, DispatchBeginPlay starts its tick and then its components, and RouteEndPlay
 * undoes this before Destroy marks it pending kill. Two flags, one for finished construction and
 * one for play begun, guard these steps, so each may be called again without repeating its work.
 * The transform methods all go through the root and fall back to neutral values without one.
 */
#include "world/Actor.h"

#include "core/Log.h"
#include "world/ActorComponent.h"
#include "world/PrimitiveComponent.h"
#include "world/SceneComponent.h"
#include "world/World.h"

#include <algorithm>

IMPLEMENT_CLASS(AActor, "/Script/Engine.Actor")
void AActor::DescribeClass(TClassBuilder<AActor>&) {}

AActor::~AActor()
{
    // The world outlives its actors (owned objects are freed first), so it can still drop this one.
    if (UWorld* World = Cast<UWorld>(GetOuter()))
    {
        World->RemoveActor(this);
    }
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    // Null passes this check and clears the root.
    if (NewRootComponent != nullptr && NewRootComponent->GetOwner() != this)
    {
        LogError("World", "'{}' cannot be the root of '{}': it belongs to another actor",
                 NewRootComponent->GetPathName(), GetPathName());
        return false;
    }
    RootComponent = NewRootComponent;
    return true;
}

UActorComponent* AActor::FindComponentByClass(const UClass* Class) const
{
    for (UActorComponent* Component : OwnedComponents)
    {
        if (IsValid(Component) && Component->IsA(Class))
        {
            return Component;
        }
    }
    return nullptr;
}

void AActor::GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent, bool) const
{
    FBox Bounds;
    for (const UActorComponent* Component : OwnedComponents)
    {
        const auto* Primitive = Cast<UPrimitiveComponent>(Component);
        if (IsValid(Primitive) && (!bOnlyCollidingComponents || Primitive->IsCollisionEnabled()))
        {
            Bounds += Primitive->GetBounds();
        }
    }
    Origin = Bounds.bIsValid ? Bounds.GetCenter() : FVector::ZeroVector();
    BoxExtent = Bounds.bIsValid ? Bounds.GetExtent() : FVector::ZeroVector();
}

FTickFunctionLists* AActor::GetWorldTickLists() const
{
    UWorld* World = SpawnOrder != 0 ? GetWorld() : nullptr;
    return World != nullptr ? &World->GetTickFunctionLists() : nullptr;
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    std::erase(OwnedComponents, Component);
    // A root left set here would have the transform methods follow a component the actor no longer
    // lists.
    if (RootComponent == Component)
    {
        RootComponent = nullptr;
    }
}

FVector AActor::GetActorLocation() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector();
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool, void*, ETeleportType)
{
    if (RootComponent == nullptr)
    {
        return false;
    }
    RootComponent->SetWorldLocation(NewLocation);
    return true;
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentRotation() : FRotator();
}

bool AActor::SetActorRotation(const FRotator& NewRotation, ETeleportType)
{
    if (RootComponent == nullptr)
    {
        return false;
    }
    RootComponent->SetWorldRotation(NewRotation);
    return true;
}

FVector AActor::GetActorScale3D() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentTransform().Scale3D : FVector::OneVector();
}

void AActor::SetActorScale3D(const FVector& NewScale3D)
{
    if (RootComponent != nullptr)
    {
        // The whole world transform is read and written back, so location and rotation stay as
        // they are while the scale changes.
        FTransform Transform = RootComponent->GetComponentTransform();
        Transform.Scale3D = NewScale3D;
        RootComponent->SetWorldTransform(Transform);
    }
}

FTransform AActor::GetActorTransform() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentTransform() : FTransform();
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool, void*, ETeleportType)
{
    if (RootComponent == nullptr)
    {
        return false;
    }
    RootComponent->SetWorldTransform(NewTransform);
    return true;
}

void AActor::BeginPlay()
{
    // Components made during this walk begin play through RegisterComponent.
    const size_t Count = OwnedComponents.size();
    // Walks by index because a component made during the walk may reallocate the vector, which
    // would break iterators.
    for (size_t Index = 0; Index < Count; ++Index)
    {
        UActorComponent* Component = OwnedComponents[Index];
        if (IsValid(Component))
        {
            Component->DispatchBeginPlay();
        }
    }
}

void AActor::EndPlay(EEndPlayReason::Type Reason)
{
    const size_t Count = OwnedComponents.size();
    // The count is taken once, so nothing may be erased from the list during this walk. Unlike
    // BeginPlay, it also visits components that are already pending kill.
    for (size_t Index = 0; Index < Count; ++Index)
    {
        OwnedComponents[Index]->RouteEndPlay(Reason);
    }
}

void AActor::FinishSpawning(const FTransform& Transform)
{
    // Also covers an actor destroyed between a deferred spawn and its finish: it is neither
    // constructed nor played.
    if (bActorInitialized || IsPendingKill())
    {
        return;
    }
    // Comes before construction, so OnConstruction finds the actor in place. Without a root yet
    // this does nothing, and the transform reaches OnConstruction only as its argument.
    SetActorTransform(Transform);
    OnConstruction(Transform);
    PostInitializeComponents();
    // Must be set before DispatchBeginPlay, which turns away actors that are not initialised.
    bActorInitialized = true;
    const UWorld* World = GetWorld();
    // Construction may have destroyed the actor, hence the second check. In a world that is not
    // playing yet, play waits for a later DispatchBeginPlay.
    if (World != nullptr && World->HasBegunPlay() && !IsPendingKill())
    {
        DispatchBeginPlay();
    }
}

void AActor::DispatchBeginPlay()
{
    if (bActorHasBegunPlay || !bActorInitialized || IsPendingKill())
    {
        return;
    }
    // Set before BeginPlay runs, so a nested call returns at the guard above and a Destroy from
    // within BeginPlay still ends play.
    bActorHasBegunPlay = true;
    // Registered before BeginPlay: if that destroys the actor, RouteEndPlay unregisters the tick,
    // whereas registering afterwards would leave a destroyed actor in the lists.
    PrimaryActorTick.RegisterTickFunction(GetWorldTickLists(), this, nullptr, 0);
    BeginPlay();
}

void AActor::RouteEndPlay(EEndPlayReason::Type Reason)
{
    if (!bActorHasBegunPlay)
    {
        return;
    }
    // Cleared first, so that a Destroy called from EndPlay does not end play a second time.
    bActorHasBegunPlay = false;
    PrimaryActorTick.UnRegisterTickFunction();
    EndPlay(Reason);
    // Comes after EndPlay, so timers that an override sets there are dropped as well.
    if (UWorld* World = GetWorld())
    {
        World->GetTimerManager().ClearAllTimersForObject(this);
    }
}

bool AActor::Destroy()
{
    if (!IsPendingKill())
    {
        // Play ends before the mark, so EndPlay runs on an actor not yet pending kill. An actor
        // whose play never began is just marked.
        RouteEndPlay(EEndPlayReason::Destroyed);
        MarkPendingKill();
    }
    return true;
}
