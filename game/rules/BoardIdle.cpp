/*
 * Asks the three rules in turn and stops at the first busy one; each null test comes first because
 * it guards the call after it.
 */
#include "game/rules/BoardIdle.h"

#include "game/rules/DestroyComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/SwapComponent.h"

bool IsBoardIdle(const FSwapComponent* Swap, const FDestroyComponent* Destroy,
                 const FFallingComponent* Falling)
{
    return (Swap == nullptr || !Swap->IsSwapping()) &&
           (Destroy == nullptr || !Destroy->HasDestroyInProgress()) &&
           (Falling == nullptr || Falling->FallingFigures.IsEmpty());
}
