#pragma once

#include "core/ScopedDelegateHandle.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/Flow.h"

#include <memory>
#include <vector>

class AActor;
class FBoosterComponent;
class FComboComponent;
class FComponentRegistry;
class FDestroyComponent;
class FExplosionComponent;
class FFallingComponent;
class FFlowComponent;
class FFlowTicker;
class FFlowTimerComponent;
class FGameOverComponent;
class FInputReactComponent;
class FMatchComponent;
class FQuestComponent;
class FScoreComponent;
class FSelectComponent;
class FSwapComponent;
class UFlowData_Match;

// The match flow: owner of the rule components, the ticker and the registry. Start makes them, links
// them, fills the board and starts the rules. The members go in reverse order of their declaration: the
// music listener, the registry (which stops being current), the ticker before any component, the
// components from the input reaction back to falling, then the grids.
class FFlow_Match final : public FFlow
{
public:
    FFlow_Match(UFlowData_Match* InData, AActor* InOwner);
    ~FFlow_Match() override;
    FFlow_Match(const FFlow_Match&) = delete;
    FFlow_Match& operator=(const FFlow_Match&) = delete;

    void Init(const std::shared_ptr<FGrid>& InGrid,
              const std::shared_ptr<FFigureGrid>& InFigureGrid) override;
    void Start() override;

    // Makes the components whose data is set, in their creation order, then the ticker and the registry.
    void CreateComponents();
    void RegisterComponents();
    // Hands every component the grids and runs its Init; gives the ticker the components it drives.
    void LinkComponents();
    // The theme's first music cue from its beginning, while music is on.
    void PlayMusic();

    // Every component that was made, in creation order.
    std::vector<std::weak_ptr<FFlowComponent>> Components;
    TWeakObjectPtr<UFlowData_Match> Data;
    TWeakObjectPtr<AActor> Owner;
    std::shared_ptr<FGrid> Grid;
    std::shared_ptr<FFigureGrid> FigureGrid;
    // The only strong references to the components.
    std::shared_ptr<FFallingComponent> FallingComponent;
    std::shared_ptr<FSwapComponent> SwapComponent;
    std::shared_ptr<FDestroyComponent> DestroyComponent;
    std::shared_ptr<FSelectComponent> SelectComponent;
    std::shared_ptr<FComboComponent> ComboComponent;
    std::shared_ptr<FScoreComponent> ScoreComponent;
    std::shared_ptr<FQuestComponent> QuestComponent;
    std::shared_ptr<FFlowTimerComponent> FlowTimerComponent;
    std::shared_ptr<FMatchComponent> MatchComponent;
    std::shared_ptr<FExplosionComponent> ExplosionComponent;
    std::shared_ptr<FBoosterComponent> BoosterComponent;
    std::shared_ptr<FGameOverComponent> GameOverComponent;
    std::shared_ptr<FInputReactComponent> InputReactComponent;
    std::unique_ptr<FFlowTicker> Ticker;
    std::unique_ptr<FComponentRegistry> Registry;

private:
    // Music switched back on starts the theme again, while the owning game actor lives.
    void OnMusicEnabledChanged(bool bEnabled);
    // Made by Start, ended first by the destructor: the audio service outlives the flow.
    FScopedDelegateHandle MusicHandle;
};
