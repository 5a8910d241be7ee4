#pragma once

#include "game/data/ComboSource.h"

#include <memory>

class FBoosterComponent;
class FComboComponent;
class FDestroyComponent;
class FExplosionComponent;
class FFallingComponent;
class FFlowTimerComponent;
class FGameOverComponent;
class FMatchComponent;
class FQuestComponent;
class FScoreComponent;
class FSelectComponent;
class FSwapComponent;

// Where rule components (and figures, for the combo) find their siblings: weak references to every
// component but the input reaction, which nothing calls. One registry is current at a time, the one the
// running flow owns; a slot stays empty for a component the flow data leaves out.
class FComponentRegistry final : public IComboSourceLookup
{
public:
    FComponentRegistry() = default;
    // A registry that goes stops being current.
    ~FComponentRegistry();
    FComponentRegistry(const FComponentRegistry&) = delete;
    FComponentRegistry& operator=(const FComponentRegistry&) = delete;

    // The current registry; without one, a new empty one is made current, so the answer is never none.
    static FComponentRegistry& Get();

    // Makes this registry the current one. One that Get made on its own is freed: nobody owns it, and
    // its slots are empty.
    void MakeCurrent();
    bool IsCurrent() const;

    std::shared_ptr<IComboSource> FindComboSource() const override;

    std::weak_ptr<FFallingComponent> FallingComponent;
    std::weak_ptr<FSwapComponent> SwapComponent;
    std::weak_ptr<FComboComponent> ComboComponent;
    std::weak_ptr<FQuestComponent> QuestComponent;
    std::weak_ptr<FFlowTimerComponent> FlowTimerComponent;
    std::weak_ptr<FMatchComponent> MatchComponent;
    std::weak_ptr<FScoreComponent> ScoreComponent;
    std::weak_ptr<FDestroyComponent> DestroyComponent;
    std::weak_ptr<FSelectComponent> SelectComponent;
    std::weak_ptr<FExplosionComponent> ExplosionComponent;
    std::weak_ptr<FGameOverComponent> GameOverComponent;
    std::weak_ptr<FBoosterComponent> BoosterComponent;
};
