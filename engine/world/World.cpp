/*
 * Runs a level from its first spawn to its cleanup. SpawnActor puts each new actor in the list
 * that BeginPlay and CleanupWorld later walk, and gives it a rising spawn order that tells a tick
 * group which actors are too new for it. Tick drives a frame in a fixed order, with the pause flag
 * deciding which clocks and timers move. Actors may spawn others while a list is being walked, so
 * the walks here use an index with a count taken beforehand, or run once spawning is closed.
 * Destroyed actors stay listed until they are collected, which is why readers test for them.
 */
#include "world/World.h"

#include "core/Log.h"
#include "world/ActorComponent.h"
#include "world/GameInstance.h"
#include "world/GameModeBase.h"
#include "world/PlayerController.h"
#include "world/TickableGameObject.h"
#include "world/WorldSubsystem.h"

#include <algorithm>

IMPLEMENT_CLASS(UWorld, "/Script/Engine.World")
void UWorld::DescribeClass(TClassBuilder<UWorld>&) {}

UWorld::UWorld() : Subsystems(UWorldSubsystem::StaticClass()) {}

void UWorld::InitializeSubsystems()
{
    Subsystems.Initialize(this);
}

void UWorld::CleanupWorld()
{
    if (bCleanedUp)
    {
        return;
    }
    // Set before EndPlay runs, so a second call from there returns at once and SpawnActor refuses
    // new actors; an actor appended now would invalidate the range loops below.
    bCleanedUp = true;
    for (AActor* Actor : Actors)
    {
        Actor->RouteEndPlay(EEndPlayReason::RemovedFromWorld);
    }
    // Comes between the two loops so that an actor's EndPlay still finds the world subsystems, and
    // none of the actors has been destroyed by this function before they end.
    Subsystems.Deinitialize();
    for (AActor* Actor : Actors)
    {
        Actor->Destroy();
    }
}

// A null class passes on purpose: SpawnActor reports it with its own message.
bool UWorld::CheckSpawnClass(const UClass* Class, const UClass* Required)
{
    if (Class != nullptr && !Class->IsChildOf(Required))
    {
        LogError("World", "cannot spawn '{}' as a {}", Class->GetPathName(), Required->GetName());
        return false;
    }
    return true;
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform& Transform,
                           const FActorSpawnParameters& Parameters)
{
    if (Class == nullptr)
    {
        LogError("World", "cannot spawn an actor without a class");
        return nullptr;
    }
    if (bCleanedUp)
    {
        LogError("World", "cannot spawn '{}': the world has been cleaned up", Class->GetPathName());
        return nullptr;
    }
    auto* Actor = static_cast<AActor*>(NewObjectChecked(this, Class, AActor::StaticClass(), Parameters.Name));
    if (Actor == nullptr)
    {
        return nullptr;
    }
    Actor->SetOwner(Parameters.Owner);
    Actor->SpawnOrder = NextSpawnOrder++;
    // Listed before it is placed and finished, so code that runs during FinishSpawning already
    // finds the actor in the world.
    Actors.push_back(Actor);
    if (auto* Controller = Cast<APlayerController>(Actor))
    {
        PlayerControllers.push_back(Controller);
    }
    Actor->SetActorTransform(Transform);
    if (!Parameters.bDeferConstruction)
    {
        Actor->FinishSpawning(Transform);
    }
    return Actor;
}

void UWorld::RemoveActor(AActor* Actor)
{
    // Actors are freed only by a collection, which never runs inside a walk of these lists.
    std::erase(Actors, Actor);
    // Compares addresses only, so the actor being freed needs no cast, and one that is no
    // controller matches nothing.
    std::erase(PlayerControllers, Actor);
}

void UWorld::BeginPlay()
{
    if (bBegunPlay)
    {
        return;
    }
    // Set first: actors spawned from a BeginPlay begin play as they finish spawning.
    bBegunPlay = true;
    // The count is fixed because an actor spawned from a BeginPlay is appended and begins play by
    // itself. With 5 actors, a sixth spawned by the third is not dispatched again here. The index
    // stays usable when the vector reallocates.
    const size_t Count = Actors.size();
    for (size_t Index = 0; Index < Count; ++Index)
    {
        Actors[Index]->DispatchBeginPlay();
    }
}

void UWorld::Tick(float InDeltaSeconds)
{
    RealTimeSeconds += InDeltaSeconds;
    if (!bPaused)
    {
        // Advanced before the tick groups, so everything ticking this frame reads the same game
        // time.
        TimeSeconds += InDeltaSeconds;
    }
    TickGroup(TG_PrePhysics, InDeltaSeconds);
    TickGroup(TG_DuringPhysics, InDeltaSeconds);
    TickGroup(TG_PostPhysics, InDeltaSeconds);
    if (!bPaused)
    {
        TimerManager.Tick(InDeltaSeconds);
    }
    FTickableGameObject::TickObjects(this, InDeltaSeconds, bPaused);
    // A controller spawned during a camera update waits for the next frame. The cameras update
    // after the first three groups have moved things and before TG_PostUpdateWork, which thus sees
    // the final view.
    const size_t ControllerCount = PlayerControllers.size();
    for (size_t Index = 0; Index < ControllerCount; ++Index)
    {
        if (IsValid(PlayerControllers[Index]))
        {
            PlayerControllers[Index]->UpdateCamera(InDeltaSeconds);
        }
    }
    TickGroup(TG_PostUpdateWork, InDeltaSeconds);
}

// Each call passes the current NextSpawnOrder as the bound. If it is 8 when TG_PrePhysics starts,
// an actor spawned in that group gets 8 and is left out, while TG_DuringPhysics starts with 9 and
// takes it in.
void UWorld::TickGroup(ETickingGroup Group, float DeltaTime)
{
    // Actors spawned during the group's walk first tick in a later one.
    TickFunctionLists.TickGroup(Group, DeltaTime, bPaused, NextSpawnOrder);
}

UGameInstance* UWorld::GetGameInstance() const
{
    return GameInstance.Get();
}

void UWorld::SetGameInstance(UGameInstance* InGameInstance)
{
    GameInstance = InGameInstance;
}

AGameModeBase* UWorld::SetupGameMode(UClass* GameModeClass)
{
    if (GameMode.IsValid())
    {
        LogError("World", "'{}' already has a game mode", GetPathName());
        return GameMode.Get();
    }
    auto* Mode =
        SpawnActor<AGameModeBase>(GameModeClass != nullptr ? GameModeClass : AGameModeBase::StaticClass());
    if (Mode == nullptr)
    {
        return nullptr;
    }
    // Stored before Login, so code the login runs can already reach the mode through
    // GetAuthGameMode. A failed spawn leaves it unset, and a later call may try again.
    GameMode = Mode;
    Mode->Login();
    return Mode;
}

AGameModeBase* UWorld::GetAuthGameMode() const
{
    return GameMode.Get();
}

APlayerController* UWorld::GetFirstPlayerController() const
{
    for (APlayerController* Controller : PlayerControllers)
    {
        if (!Controller->IsPendingKill())
        {
            return Controller;
        }
    }
    return nullptr;
}

UWorld* GetWorldFromContextObject(const UObject* WorldContextObject)
{
    if (WorldContextObject == nullptr)
    {
        LogWarning("World", "no world: the context object is null");
        return nullptr;
    }
    UWorld* World = WorldContextObject->GetWorld();
    if (World == nullptr)
    {
        LogWarning("World", "no world: '{}' is not inside one", WorldContextObject->GetPathName());
    }
    return World;
}
