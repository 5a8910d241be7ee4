#pragma once

#include "core/CoreTypes.h"
#include "core/MathTypes.h"
#include "core/WeakObjectPtr.h"
#include "game/data/DestroyContext.h"
#include "game/rules/ThemeSound.h"

#include <memory>
#include <optional>
#include <vector>

class AActor;
class AFigure;
class FDestroyComponent;
class FFigureGrid;
class FScoreComponent;
class UBoosterData;

// A booster of the level at run time: what it takes from the board at a pointer position, and how many
// uses it has left. The press handler tests the uses, lowers them and spends the booster; the kinds say
// which figures a use takes.
class FBooster
{
public:
    // The uses start at the data's NumDefault; the destroy and score rules are the registry's at creation.
    FBooster(int32 InId, UBoosterData* InData, AActor* InOwner, std::weak_ptr<FFigureGrid> InFigureGrid);
    virtual ~FBooster();
    FBooster(const FBooster&) = delete;
    FBooster& operator=(const FBooster&) = delete;

    // Destroys the figures at Pointer (viewport pixels) with sound, points and effects; nothing when there
    // are none.
    virtual void Use(const FVector2D& Pointer) = 0;
    // Whether Use would find figures at Pointer.
    virtual bool CanUse(const FVector2D& Pointer) = 0;

    // The booster's place in the data, from 0: the number the panel knows it by.
    int32 Id = 0;
    TWeakObjectPtr<AActor> Owner;
    int32 NumLeft = 0;
    // Used without uses, which then are not lowered; no rule sets it.
    bool bUnlimited = false;
    TWeakObjectPtr<UBoosterData> Data;
    std::weak_ptr<FDestroyComponent> DestroyComponent;
    std::weak_ptr<FScoreComponent> ScoreComponent;
    // Only figures on the board are taken: pooled ones are hidden, not gone.
    std::weak_ptr<FFigureGrid> FigureGrid;

protected:
    // The end of every use, once its figures are known: explode figures among them blow up with the combo
    // of the moment, the figures are destroyed for Context, Sound plays and every figure scores.
    void DestroyWithEffects(FDestroyComponent& Destroy, const std::vector<AFigure*>& Figures,
                            EDestroyContext Context, std::optional<float> Delay,
                            std::optional<float> ExtraTime, FThemeSound Sound) const;
};
