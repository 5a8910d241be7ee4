/*
 * Drives the rule components through one frame, where a step reads what an earlier one left
 * behind. Finished swaps and landed figures merge into Candidates, the match test turns those into
 * MatchedFigures, and these go to the destroy component. Its bGroupFinished flag then decides
 * whether the board is tested for a remaining match, and holds the end back for that frame. The
 * swap and match lists and the flag are reset just before their step runs, so they describe the
 * current frame alone.
 */
#include "game/rules/FlowTicker.h"

#include "game/data/Figure.h"
#include "game/rules/BoardIdle.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/GameOverComponent.h"
#include "game/rules/InputReactComponent.h"
#include "game/rules/MatchComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/rules/TickDelayed.h"
#include "world/Actor.h"
#include "world/World.h"

#include <algorithm>

FFlowTicker::FFlowTicker(AActor* InOwner) : Owner(InOwner) {}

// The owner is held weakly, so this turns null once the actor is gone; Tick checks the same
// reference before it runs a step.
UWorld* FFlowTicker::GetTickableGameObjectWorld() const
{
    const AActor* Game = Owner.Get();
    return Game != nullptr ? Game->GetWorld() : nullptr;
}

void FFlowTicker::Tick(float DeltaSeconds)
{
    // Without its world the ticker would tick in every world.
    if (!Owner.IsValid())
    {
        return;
    }
    UpdatePointer();
    RunExplosions();
    RunSwaps(DeltaSeconds);
    RunFalling(DeltaSeconds);
    // Has to follow both the swap and the falling step: it reads the lists they filled, and a
    // figure missed here would not be tested in this frame.
    CollectMatchCandidates();
    RunMatches();
    RunDestroys(DeltaSeconds);
    TestBoardAfterDestroy();
    ResetExplosions();
    EndGameOnceIdle();
}

void FFlowTicker::UpdatePointer()
{
    // Once the end is pending the player's pointer no longer moves figures; the input reaction's own
    // reference decides, as it does for presses.
    if (InputReactComponent == nullptr || InputReactComponent->IsGameOverPending())
    {
        return;
    }
    // Hover goes first: when leaving the selected figure tries a swap, ProcessInput also drops the
    // selection, so UpdateDrag finds none, resets its start point and does not try the same move
    // again.
    InputReactComponent->UpdateHover();
    InputReactComponent->UpdateDrag();
}

void FFlowTicker::RunExplosions()
{
    if (ExplosionComponent == nullptr)
    {
        return;
    }
    // By index, the length read again at every step: an explosion whose destroy starts at once may chain
    // another explode figure into this very list.
    std::vector<AFigure*>& Pending = ExplosionComponent->PendingExplosions;
    for (size_t Index = 0; Index < Pending.size(); ++Index)
    {
        ExplosionComponent->Explode(Pending[Index]);
    }
    Pending.clear();
}

void FFlowTicker::RunSwaps(float DeltaSeconds)
{
    if (SwapComponent == nullptr)
    {
        return;
    }
    // CollectMatchCandidates reads this list later in the frame; entries kept from an earlier
    // frame would be tested for matches again.
    SwapComponent->SwappedFigures.clear();
    TickDelayed(DeltaSeconds, SwapComponent->SwapQueue, SwapComponent->DueSwaps,
                [Swap = SwapComponent](const FSwapRecord& Record) { Swap->FinishSwap(Record); });
    TickDelayed(DeltaSeconds, SwapComponent->FailedSwapQueue, SwapComponent->DueFailedSwaps,
                [](const FSwapFailRecord&) {});
}

void FFlowTicker::RunFalling(float DeltaSeconds)
{
    if (FallingComponent != nullptr)
    {
        FallingComponent->Tick(DeltaSeconds);
    }
}

void FFlowTicker::CollectMatchCandidates()
{
    Candidates.clear();
    auto AddOnce = [this](const std::vector<AFigure*>& Figures)
    {
        for (AFigure* Figure : Figures)
        {
            // A figure may stand in both lists but must be tested once. Swapped {A, B} and landed
            // {B, C} give {A, B, C}: swapped figures stay in front, and the order within a list is
            // kept.
            if (std::find(Candidates.begin(), Candidates.end(), Figure) == Candidates.end())
            {
                Candidates.push_back(Figure);
            }
        }
    };
    if (SwapComponent != nullptr)
    {
        AddOnce(SwapComponent->SwappedFigures);
    }
    if (FallingComponent != nullptr)
    {
        AddOnce(FallingComponent->LandedFigures);
    }
}

void FFlowTicker::RunMatches()
{
    if (MatchComponent == nullptr)
    {
        return;
    }
    MatchComponent->MatchedFigures.clear();
    MatchComponent->CheckMatches(Candidates);
    // Without a destroy component the matches are still collected, but the figures stay on the
    // board.
    if (DestroyComponent != nullptr && !MatchComponent->MatchedFigures.empty())
    {
        DestroyComponent->DestroyFigures(MatchComponent->MatchedFigures, EDestroyContext::Default);
    }
}

void FFlowTicker::RunDestroys(float DeltaSeconds)
{
    if (DestroyComponent == nullptr)
    {
        return;
    }
    // Cleared before the queues run, so that the two steps after this one see only a group that
    // finished in this frame.
    DestroyComponent->bGroupFinished = false;
    TickDelayed(
        DeltaSeconds, DestroyComponent->DelayedDestroyGroups, DestroyComponent->DueDelayedDestroyGroups,
        [Destroy = DestroyComponent](const FDestroyGroup& Group) { Destroy->OnDestroyDelayElapsed(Group); });
    // Runs after the delayed groups, so a group that the delay callback puts into DestroyGroups is
    // already seen by this call.
    TickDelayed(DeltaSeconds, DestroyComponent->DestroyGroups, DestroyComponent->DueDestroyGroups,
                [Destroy = DestroyComponent](const FDestroyGroup& Group)
                { Destroy->OnDestroyGroupElapsed(Group); });
}

// The copied combo values and the list of exploding figures last as long as a destroy is in
// progress, since a chain of explosions can span several frames. With no destroy component they
// are reset every frame.
void FFlowTicker::ResetExplosions()
{
    if (ExplosionComponent == nullptr ||
        (DestroyComponent != nullptr && DestroyComponent->HasDestroyInProgress()))
    {
        return;
    }
    ExplosionComponent->AccumulatedComboCopy = 0;
    ExplosionComponent->MaxComboCopy = 0;
    ExplosionComponent->InProgressFigures.clear();
}

void FFlowTicker::TestBoardAfterDestroy()
{
    if (GameOverComponent != nullptr && DestroyComponent != nullptr && DestroyComponent->bGroupFinished &&
        GameOverComponent->IsNoMoveLeft())
    {
        GameOverComponent->SetGameOverPending();
    }
}

void FFlowTicker::EndGameOnceIdle()
{
    // A group finished this frame still has its refill to fall in.
    if (GameOverComponent != nullptr && GameOverComponent->bGameOverPending &&
        (DestroyComponent == nullptr || !DestroyComponent->bGroupFinished) &&
        IsBoardIdle(SwapComponent, DestroyComponent, FallingComponent))
    {
        // Reached again on every idle frame while the end is pending; TriggerGameOver itself lets
        // only the first call through.
        GameOverComponent->TriggerGameOver();
    }
}
