/*
 * Holds what the booster kinds share: picking up the rule components at creation, and the closing
 * sequence of a use, which runs from combo to destroy to sound to score.
 */
#include "game/rules/Booster.h"

#include "game/data/BoosterData.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/ScoreComponent.h"
#include "world/Actor.h"

FBooster::FBooster(int32 InId, UBoosterData* InData, AActor* InOwner, std::weak_ptr<FFigureGrid> InFigureGrid)
    : Id(InId), Owner(InOwner), NumLeft(InData != nullptr ? InData->GetNumDefault() : 0), Data(InData),
      FigureGrid(std::move(InFigureGrid))
{
    // These are copies of the registry's weak references, so a slot that is still empty now stays
    // empty for this booster. The destroy and score components must be registered before boosters
    // are made.
    const FComponentRegistry& Registry = FComponentRegistry::Get();
    DestroyComponent = Registry.DestroyComponent;
    ScoreComponent = Registry.ScoreComponent;
}

FBooster::~FBooster() = default;

void FBooster::DestroyWithEffects(FDestroyComponent& Destroy, const std::vector<AFigure*>& Figures,
                                  EDestroyContext Context, std::optional<float> Delay,
                                  std::optional<float> ExtraTime, FThemeSound Sound) const
{
    const FComponentRegistry& Registry = FComponentRegistry::Get();
    const std::shared_ptr<FExplosionComponent> Explosion = Registry.ExplosionComponent.lock();
    if (const std::shared_ptr<FComboComponent> Combo = Registry.ComboComponent.lock(); Explosion && Combo)
    {
        // Has to precede DestroyFigures, so that the explosion rule already holds the current
        // combo when explode figures among them go off.
        Explosion->CopyCombo(*Combo);
    }
    Destroy.DestroyFigures(Figures, Context, Delay, ExtraTime);
    PlayThemeSound(Owner.Get(), Sound);
    if (const std::shared_ptr<FScoreComponent> Score = ScoreComponent.lock())
    {
        Score->AddBoosterScore(Figures);
    }
}
