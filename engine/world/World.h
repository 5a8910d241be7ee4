#pragma once

#include "core/WeakObjectPtr.h"
#include "world/Actor.h"
#include "world/SubsystemCollection.h"
#include "world/TickFunctionLists.h"
#include "world/TimerManager.h"

#include <vector>

class AGameModeBase;
class APlayerController;
class UGameInstance;

struct FActorSpawnParameters
{
    // None lets the actor be named after its class.
    FName Name;
    AActor* Owner = nullptr;
    // The caller runs AActor::FinishSpawning itself, after setting the actor up.
    bool bDeferConstruction = false;
};

// A level being played: owns its actors (in spawn order), its timers and its world subsystems, and runs
// the frame's game part (Tick).
class UWorld : public UObject
{
    DECLARE_CLASS(UWorld, UObject)

public:
    UWorld();

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

    // Makes the world subsystems; once, after the world is made.
    void InitializeSubsystems();
    // The end of the world: ends play of every actor (RemovedFromWorld), deinitialises the world
    // subsystems and destroys the actors. Nothing can be spawned afterwards.
    void CleanupWorld();

    // Makes an actor of Class (an AActor) owned by this world and places it at Transform; unless the spawn
    // is deferred, finishes spawning it as well. Null, with a message, when it cannot be made.
    AActor* SpawnActor(UClass* Class, const FTransform& Transform = FTransform(),
                       const FActorSpawnParameters& Parameters = FActorSpawnParameters());
    template <class T>
    T* SpawnActor(UClass* Class = T::StaticClass(), const FTransform& Transform = FTransform(),
                  const FActorSpawnParameters& Parameters = FActorSpawnParameters())
    {
        if (!CheckSpawnClass(Class, T::StaticClass()))
        {
            return nullptr;
        }
        return static_cast<T*>(SpawnActor(Class, Transform, Parameters));
    }

    // Every actor in spawn order. Destroyed actors stay listed (pending kill) until they are collected.
    const std::vector<AActor*>& GetActors() const { return Actors; }
    // Visits the live actors of class T in spawn order, those spawned during the walk included.
    template <class T = AActor, class F> void ForEachActor(F&& Visit) const
    {
        for (size_t Index = 0; Index < Actors.size(); ++Index)
        {
            if (T* Actor = Cast<T>(Actors[Index]); Actor != nullptr && !Actor->IsPendingKill())
            {
                Visit(Actor);
            }
        }
    }

    // Begins play of every actor that finished spawning, in list order; later spawns begin play as they
    // finish spawning.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }

    // One frame: the actor and component ticks of TG_PrePhysics, TG_DuringPhysics and TG_PostPhysics
    // (each actor, then its components), the timers, the tickable objects, the player controllers' camera
    // update, then TG_PostUpdateWork. While paused only what ticks even when paused runs, and the timers
    // and game time stand still.
    void Tick(float DeltaSeconds);

    void SetPaused(bool bInPaused) { bPaused = bInPaused; }
    bool IsPaused() const { return bPaused; }
    // Game time: stops while paused.
    double GetTimeSeconds() const { return TimeSeconds; }
    double GetRealTimeSeconds() const { return RealTimeSeconds; }

    FTimerManager& GetTimerManager() { return TimerManager; }
    // What ticks in each group, for the actors' and components' tick functions.
    FTickFunctionLists& GetTickFunctionLists() { return TickFunctionLists; }

    template <class T> T* GetSubsystem() const { return Subsystems.GetSubsystem<T>(); }

    UGameInstance* GetGameInstance() const;
    void SetGameInstance(UGameInstance* InGameInstance);

    // Spawns the game mode of GameModeClass (AGameModeBase when null), which logs the player in. Run by the
    // engine loop after the level is loaded and before BeginPlay; once.
    AGameModeBase* SetupGameMode(UClass* GameModeClass);
    AGameModeBase* GetAuthGameMode() const;
    // The first live player controller, begun play or not.
    APlayerController* GetFirstPlayerController() const;
    // In spawn order; destroyed ones stay listed until they are collected.
    const std::vector<APlayerController*>& GetPlayerControllers() const { return PlayerControllers; }

private:
    friend class AActor;
    // When an actor is freed.
    void RemoveActor(AActor* Actor);
    static bool CheckSpawnClass(const UClass* Class, const UClass* Required);
    void TickGroup(ETickingGroup Group, float DeltaTime);

    std::vector<AActor*> Actors;
    std::vector<APlayerController*> PlayerControllers;
    TWeakObjectPtr<AGameModeBase> GameMode;
    TWeakObjectPtr<UGameInstance> GameInstance;
    FTimerManager TimerManager;
    FTickFunctionLists TickFunctionLists;
    // The spawn order of the next actor spawned.
    uint32 NextSpawnOrder = 1;
    FSubsystemCollectionBase Subsystems;
    double TimeSeconds = 0.0;
    double RealTimeSeconds = 0.0;
    bool bBegunPlay = false;
    bool bPaused = false;
    bool bCleanedUp = false;
};

// The world of a context object; null, with a message, for a null context or one outside any world.
UWorld* GetWorldFromContextObject(const UObject* WorldContextObject);
