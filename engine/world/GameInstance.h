#pragma once

#include "core/WeakObjectPtr.h"
#include "world/SubsystemCollection.h"

class IEngineLoopRequests;
class UGameViewportClient;

// The game as a whole: lives from start to exit, across levels, and owns the game-instance subsystems.
class UGameInstance : public UObject
{
    DECLARE_CLASS(UGameInstance, UObject)

public:
    UGameInstance();

    // Makes the game viewport client, then the subsystems. Overrides call the base first.
    virtual void Init();
    // Deinitialises the subsystems, last made first. Overrides call the base last.
    virtual void Shutdown();

    // The world being played, as the engine loop sets it.
    UWorld* GetWorld() const override;
    void SetWorld(UWorld* InWorld);

    template <class T> T* GetSubsystem() const { return Subsystems.GetSubsystem<T>(); }

    // Null before Init.
    UGameViewportClient* GetGameViewportClient() const { return ViewportClient; }

    // The loop that runs this game, as it sets itself; null when none does (tests that build a world).
    IEngineLoopRequests* GetEngineLoop() const { return EngineLoop; }
    void SetEngineLoop(IEngineLoopRequests* InEngineLoop) { EngineLoop = InEngineLoop; }

private:
    UGameViewportClient* ViewportClient = nullptr;
    IEngineLoopRequests* EngineLoop = nullptr;
    FSubsystemCollectionBase Subsystems;
    TWeakObjectPtr<UWorld> World;
};
