#pragma once

#include "core/WeakObjectPtr.h"
#include "world/TickableGameObject.h"

#include <vector>

class AActor;
class AFigure;
class FDestroyComponent;
class FExplosionComponent;
class FFallingComponent;
class FGameOverComponent;
class FInputReactComponent;
class FMatchComponent;
class FSwapComponent;

// Runs the match rules once a frame in a fixed order: pointer, explosions, swaps, falling, the match
// test of the figures that finished a swap or landed, their destroy, the destroy queues and the end of
// the game. It stands still while the game is paused. It owns nothing: the flow deletes it before any
// component, so its pointers stay valid for its whole life; a step whose component the flow data left
// out is skipped.
class FFlowTicker final : public FTickableGameObject
{
public:
    explicit FFlowTicker(AActor* InOwner);

    void Tick(float DeltaSeconds) override;
    bool IsTickable() const override { return bEnabled; }
    UWorld* GetTickableGameObjectWorld() const override;

    TWeakObjectPtr<AActor> Owner;
    FMatchComponent* MatchComponent = nullptr;
    FSwapComponent* SwapComponent = nullptr;
    FDestroyComponent* DestroyComponent = nullptr;
    FGameOverComponent* GameOverComponent = nullptr;
    FFallingComponent* FallingComponent = nullptr;
    FInputReactComponent* InputReactComponent = nullptr;
    FExplosionComponent* ExplosionComponent = nullptr;
    // Set once every component has started: the first rule frame is the next engine frame.
    bool bEnabled = false;

private:
    void UpdatePointer();
    void RunExplosions();
    void RunSwaps(float DeltaSeconds);
    void RunFalling(float DeltaSeconds);
    void CollectMatchCandidates();
    void RunMatches();
    void RunDestroys(float DeltaSeconds);
    // After a finished destroy group: a board left without anything to match ends the game.
    void TestBoardAfterDestroy();
    void ResetExplosions();
    // A pending end comes once nothing moves on the board any more.
    void EndGameOnceIdle();

    // The figures that finished a swap or landed this frame; kept as a member so a frame allocates nothing.
    std::vector<AFigure*> Candidates;
};
