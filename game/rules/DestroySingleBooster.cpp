/*
 * Use and CanUse both ask FindTargets, which narrows the figures under the pointer to those at
 * rest. Use then sends them to the destroy component with no delay or extra time.
 */
#include "game/rules/DestroySingleBooster.h"

#include "game/board/FigureGrid.h"
#include "game/data/Figure.h"
#include "game/data/SoundThemeData.h"
#include "game/rules/DestroyComponent.h"
#include "world/Actor.h"

#include <algorithm>

void FDestroySingleBooster::Use(const FVector2D& Pointer)
{
    const std::shared_ptr<FDestroyComponent> Destroy = DestroyComponent.lock();
    // This call also fills Targets, which the destroy below reads; without it the figures of an
    // earlier pointer would be hit.
    if (Destroy == nullptr || FindTargets(Pointer).empty())
    {
        return;
    }
    DestroyWithEffects(*Destroy, Targets, EDestroyContext::Booster1, std::nullopt, std::nullopt,
                       &USoundThemeData::GetBoosterHammerSound);
}

bool FDestroySingleBooster::CanUse(const FVector2D& Pointer)
{
    return !FindTargets(Pointer).empty();
}

const std::vector<AFigure*>& FDestroySingleBooster::FindTargets(const FVector2D& Pointer)
{
    // Cleared before the board is tested, so that a lost board gives an empty list and not the
    // last answer.
    Targets.clear();
    const std::shared_ptr<FFigureGrid> Board = FigureGrid.lock();
    if (Board == nullptr)
    {
        return Targets;
    }
    const std::vector<AFigure*>& Found = UnderPointer.Find(Owner.Get(), *Board, Pointer);
    // A figure still moving into its cell, or resting after the landing, is not yet where the hammer
    // falls; swapping and destroying figures are taken.
    std::copy_if(Found.begin(), Found.end(), std::back_inserter(Targets),
                 [](const AFigure* Figure) { return !Figure->GetFalling() && !Figure->GetFallenState(); });
    return Targets;
}
