#pragma once

#include "core/MulticastDelegate.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/FlowComponent.h"
#include "game/rules/OwnedWorldTimer.h"

#include <memory>

class AActor;
class FFallingComponent;
class FMatchComponent;
class FScoreComponent;
class FSwapComponent;
class UGameOverComponentData;

// Ends the level. Once the end is pending (the quest set is complete, or the board test finds nothing left
// to match) the pointer stops and the running cascade settles; on the first idle frame the ticker
// triggers the end: after a short pause the game pauses, the result sounds play and the end screen shows
// the medal and the final score.
class FGameOverComponent final : public FFlowComponent
{
public:
    FGameOverComponent(UGameOverComponentData* InData, AActor* InOwner);
    ~FGameOverComponent() override;

    void Init() override;

    // Announces the end once; later calls change nothing.
    void SetGameOverPending();
    // True only on a board that holds figures, none of which can match, with nothing falling. Whether a
    // swap is left is not asked: a board with any matchable figure ends through its quest set.
    bool IsNoMoveLeft() const;
    // Starts the pause before the end, once.
    void TriggerGameOver();
    void OnGameOverPauseElapsed();
    // The result sounds of the final score.
    void EndGame();

    TMulticastDelegate<> OnGameOver;
    bool bGameOverPending = false;
    bool bGameOverTriggered = false;
    FOwnedWorldTimer PauseTimerHandle;
    TWeakObjectPtr<UGameOverComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    std::weak_ptr<FScoreComponent> ScoreComponent;
    std::weak_ptr<FFallingComponent> FallingComponent;
    std::weak_ptr<FSwapComponent> SwapComponent;
    std::weak_ptr<FMatchComponent> MatchComponent;
};
