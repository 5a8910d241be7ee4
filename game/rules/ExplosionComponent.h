#pragma once

#include "core/CoreTypes.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/FlowComponent.h"

#include <memory>
#include <vector>

class AActor;
class AFigure;
class FComboComponent;
class FDestroyComponent;
class FMatchComponent;
class FScoreComponent;
class FFigureGrid;
class UExplosionComponentData;
class UMatchComponentData;

// Blows explode figures up: alone while no combo has accumulated, in the data's wide shape at the maximum
// combo, otherwise ring by ring within a radius looked up by the combo. Area explosions use the combo up.
class FExplosionComponent final : public FFlowComponent
{
public:
    FExplosionComponent(UExplosionComponentData* InData, AActor* InOwner);
    ~FExplosionComponent() override;

    void Init() override;

    // Queued for the ticker's next explosion step; a figure may stand twice.
    void AddPendingExplosion(AFigure* Figure);
    void Explode(AFigure* Figure);
    // Keeps the combo as it stands now for the explosions to come: a pressed explode figure, and those a
    // booster destroys, blow up with the combo of that moment, not with the one they find when they run.
    void CopyCombo(const FComboComponent& Combo);

    TWeakObjectPtr<AActor> Owner;
    TWeakObjectPtr<UExplosionComponentData> Data;
    std::weak_ptr<FComboComponent> ComboComponent;
    std::weak_ptr<FDestroyComponent> DestroyComponent;
    std::weak_ptr<FScoreComponent> ScoreComponent;
    // Its data holds the explosion shakes and rumble.
    std::weak_ptr<FMatchComponent> MatchComponent;
    // The accumulated combo and its cap when the explosion (or booster use) was asked for; every explosion
    // until both destroy queues are empty, chained ones included, uses them.
    int32 AccumulatedComboCopy = 0;
    int32 MaxComboCopy = 0;
    // The figures that exploded since both destroy queues were last empty.
    std::vector<AFigure*> InProgressFigures;
    std::vector<AFigure*> PendingExplosions;

private:
    // What every kind of explosion needs, pinned by Explode for the explosion's length.
    struct FExplosionContext
    {
        const UMatchComponentData& MatchData;
        const FFigureGrid& Board;
        const UExplosionComponentData& Settings;
        FDestroyComponent& Destroy;
    };
    void ExplodeSingle(AFigure* Figure, const FExplosionContext& Context);
    void ExplodeFull(AFigure* Figure, const FExplosionContext& Context);
    void ExplodeGeneric(AFigure* Figure, const FExplosionContext& Context);
    // Area explosions use the combo up.
    void ResetCombo();
};
