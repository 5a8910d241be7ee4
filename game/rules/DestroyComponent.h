#pragma once

#include "core/WeakObjectPtr.h"
#include "game/data/DestroyContext.h"
#include "game/rules/FigureRef.h"
#include "game/rules/FlowComponent.h"

#include <memory>
#include <optional>
#include <vector>

class AActor;
class AFigure;
class FExplosionComponent;
class FFallingComponent;
class FSelectComponent;
class UDestroyComponentData;

// One destroy request: waiting for its delay, or running its destroying effect. The figures keep the
// caller's order, a figure named twice stays twice; each carries its life, so one pooled meanwhile (by
// another record) is left alone.
struct FDestroyGroup
{
    std::vector<FFigureRef> Figures;
    float Timer = 0.f;
    float TotalTime = 0.f;
    EDestroyContext Context = EDestroyContext::Default;
    std::optional<float> ExtraTime;
    bool operator==(const FDestroyGroup&) const = default;
};

// Takes figures off the board with a visible delay: they play their destroying effect and particles, and
// explode figures among them chain their explosions; after DestroyTime (and the extra time) each is
// hidden and goes back to the figure grid's pool.
class FDestroyComponent final : public FFlowComponent
{
public:
    FDestroyComponent(UDestroyComponentData* InData, AActor* InOwner);
    ~FDestroyComponent() override;

    void Init() override;

    // Delay unset or not above 0 starts the destroy at once.
    void DestroyFigures(const std::vector<AFigure*>& Figures, EDestroyContext Context,
                        std::optional<float> Delay = {}, std::optional<float> ExtraTime = {});
    void DestroyFiguresNow(const std::vector<FFigureRef>& Figures, EDestroyContext Context,
                           std::optional<float> ExtraTime);
    void FinishDestroyGroup(const FDestroyGroup& Group);
    void SpawnDestroyEffects(const std::vector<AFigure*>& Figures, EDestroyContext Context);
    void OnDestroyDelayElapsed(const FDestroyGroup& Group);
    void OnDestroyGroupElapsed(const FDestroyGroup& Group);
    // A destroy waits for its delay or runs.
    bool HasDestroyInProgress() const { return !DestroyGroups.empty() || !DelayedDestroyGroups.empty(); }

    TWeakObjectPtr<UDestroyComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    std::weak_ptr<FSelectComponent> SelectComponent;
    std::weak_ptr<FFallingComponent> FallingComponent;
    std::weak_ptr<FExplosionComponent> ExplosionComponent;
    // Running destroys, in the order they started.
    std::vector<FDestroyGroup> DestroyGroups;
    // Requests waiting for their delay, in the order they were made.
    std::vector<FDestroyGroup> DelayedDestroyGroups;
    // Where the ticker copies the due groups of each list (see TickDelayed).
    std::vector<FDestroyGroup> DueDestroyGroups;
    std::vector<FDestroyGroup> DueDelayedDestroyGroups;
    // A group finished this frame; the ticker clears it and tests the board.
    bool bGroupFinished = false;

private:
    float GetDestroyTime() const;

    // The lists of one request, kept between requests so that a destroy allocates only its group's list.
    // DestroyFiguresNow may take NamedFigures and starts nothing that asks for a destroy meanwhile.
    std::vector<FFigureRef> NamedFigures;
    std::vector<AFigure*> ChainedFigures;
    std::vector<AFigure*> FiguresWithParticles;
};
