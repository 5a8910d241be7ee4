/*
 * Compares the state of a running match with nine invariants and reports the first that is broken.
 * Watch binds the checker to a game and clears its history; FindBroken is then called between
 * frames and runs the checks in a fixed order, stopping at the first that returns true with Broken
 * filled in. Most of them look at the present state alone, while score, countdown and pause are
 * compared with values kept from earlier calls, and the pool check keeps a running index. The
 * order matters: later checks dereference board figures that the cell check has already found
 * valid.
 */
#include "GameInvariants.h"

#include "ScoreTally.h"

#include "core/Format.h"
#include "game/board/FigureGrid.h"
#include "game/board/ScreenSpace.h"
#include "game/board/TilemapGrid.h"
#include "game/data/ComboComponentData.h"
#include "game/data/Figure.h"
#include "game/data/FigureData.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/FlowTimerComponent.h"
#include "game/rules/Flow_Match.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/scene/Game.h"
#include "world/BoxComponent.h"
#include "world/PlayerController.h"
#include "world/PointerTrace.h"
#include "world/ViewProjection.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace
{
// World units: landed figures are placed on their cell exactly, moving ones reach it within 0.0001.
constexpr float PlaceTolerance = 0.01f;

// Builds the text that names a figure in a report, such as "figure Red on (2, 3), falling". Only
// the kind is guarded by IsValid; the flags are read regardless, so callers must pass a figure
// that still exists. The const_cast serves the lookup alone, since the map's keys are pointers to
// non-const figures.
std::string Describe(const AFigure* Figure, const FFigureGrid& Figures)
{
    const UFigureData* Kind = IsValid(Figure) ? Figure->GetData() : nullptr;
    const FIntPoint* Cell = Figures.Figures.Find(const_cast<AFigure*>(Figure));
    const std::string Where = Cell != nullptr ? Format("on ({}, {})", Cell->X, Cell->Y) : "off the board";
    return Format("figure {} {}{}{}{}{}{}", Kind != nullptr ? Kind->GetName() : "without a kind", Where,
                  Figure->GetFalling() ? ", falling" : "", Figure->GetFallenState() ? ", fallen state" : "",
                  Figure->GetSwapping() ? ", swapping" : "", Figure->GetDestroying() ? ", destroying" : "",
                  Figure->GetPreDestroying() ? ", pre-destroying" : "");
}

// Returns true in every case, so a check can fill in the report and signal the break in one return
// statement. Broken is left untouched by checks that pass.
bool Break(FBrokenInvariant& Broken, std::string Invariant, std::string Detail)
{
    Broken = {std::move(Invariant), std::move(Detail)};
    return true;
}

// Compares X and Z and ignores Y, so a difference in depth between a figure and its cell does not
// count. Each axis has its own tolerance: offsets of 0.008 on both pass, 0.02 on one fails.
bool InBoardPlane(const FVector& A, const FVector& B)
{
    return std::abs(A.X - B.X) <= PlaceTolerance && std::abs(A.Z - B.Z) <= PlaceTolerance;
}

// A group can still hold a reference from an earlier life of a figure that has since been reused.
// IsCurrent leaves those out; otherwise the reused figure would seem to be in a destroy that no
// longer concerns it.
bool AnyGroupNames(const std::vector<FDestroyGroup>& Groups, const AFigure* Figure)
{
    return std::any_of(Groups.begin(), Groups.end(),
                       [Figure](const FDestroyGroup& Group)
                       {
                           return std::any_of(Group.Figures.begin(), Group.Figures.end(),
                                              [Figure](const FFigureRef& Ref)
                                              { return Ref.Figure == Figure && Ref.IsCurrent(); });
                       });
}

// Looks at both partners of each record in SwapQueue. FailedSwapQueue is not read, so a figure
// named only there counts as not swapping, and CheckFlags then expects its bSwapping to be clear.
bool IsSwapped(const FSwapComponent& Swap, const AFigure* Figure)
{
    return std::any_of(Swap.SwapQueue.begin(), Swap.SwapQueue.end(),
                       [Figure](const FSwapRecord& Record)
                       {
                           return (Record.First.Figure == Figure && Record.First.IsCurrent()) ||
                                  (Record.Second.Figure == Figure && Record.Second.IsCurrent());
                       });
}

// Entries are matched by pointer alone, without the test for a current life that destroys and
// swaps get.
bool HasFallenState(const FFallingComponent& Falling, const AFigure* Figure)
{
    return std::any_of(Falling.FallenStateQueue.begin(), Falling.FallenStateQueue.end(),
                       [Figure](const FFallenStateEntry& Entry) { return Entry.Figure == Figure; });
}

// A number that changes when anything the rules move changes: every figure's place, cell and flags, the
// rules' queues and their timers, the score, the combo and the countdown.
double Fingerprint(const FFigureGrid& Figures, const FFlow_Match& Flow)
{
    double Sum = 0.;
    double Weight = 1.;
    // The weight changes with each value, so the position of a value matters and not just the
    // total. The first two weights are 1 and 1.370173: timers 2 and 5 give about 8.85, the same
    // timers exchanged about 7.74, where a plain sum would be 7 both times. An unchanged state
    // visited in the same order repeats the same arithmetic, which is what allows the exact
    // comparison in CheckPauseStandsStill.
    const auto Add = [&Sum, &Weight](double Value)
    {
        Sum += Value * Weight;
        Weight = Weight * 1.000173 + 0.37;
    };
    for (const auto& [Figure, Cell] : Figures.Figures)
    {
        const FVector At = Figure->GetActorLocation();
        Add(At.X);
        Add(At.Z);
        // Folds the cell into one number that is distinct while Y stays within 0 to 30: (1, 2)
        // gives 33 and (2, 1) gives 63.
        Add(Cell.X * 31 + Cell.Y);
        // Packs the five flags as bits, so each combination has its own number; falling and
        // destroying together give 1 + 8 = 9.
        Add(Figure->GetFalling() + 2 * Figure->GetFallenState() + 4 * Figure->GetSwapping() +
            8 * Figure->GetDestroying() + 16 * Figure->GetPreDestroying());
    }
    if (const FFallingComponent* Falling = Flow.FallingComponent.get())
    {
        // An entry that joins or leaves the queue also shifts the weights of the values added
        // after it, so a change in length shows even when the timer itself is 0.
        for (const FFallenStateEntry& Entry : Falling->FallenStateQueue)
        {
            Add(Entry.Timer);
        }
    }
    if (const FSwapComponent* Swap = Flow.SwapComponent.get())
    {
        for (const FSwapRecord& Record : Swap->SwapQueue)
        {
            Add(Record.Timer);
        }
        for (const FSwapFailRecord& Record : Swap->FailedSwapQueue)
        {
            Add(Record.Timer);
        }
    }
    if (const FDestroyComponent* Destroy = Flow.DestroyComponent.get())
    {
        for (const auto* Groups : {&Destroy->DestroyGroups, &Destroy->DelayedDestroyGroups})
        {
            for (const FDestroyGroup& Group : *Groups)
            {
                Add(Group.Timer);
            }
        }
    }
    // A missing component adds 0 instead of being skipped, which keeps the number of terms here
    // the same.
    Add(Flow.ScoreComponent != nullptr ? Flow.ScoreComponent->CurrentScore : 0);
    Add(Flow.ComboComponent != nullptr ? Flow.ComboComponent->CurrentCombo : 0);
    Add(Flow.ComboComponent != nullptr ? Flow.ComboComponent->AccumulatedCombo : 0);
    Add(Flow.FlowTimerComponent != nullptr ? Flow.FlowTimerComponent->RemainingTime : 0.f);
    return Sum;
}

bool HasAnyFlag(const AFigure& Figure)
{
    return Figure.GetFalling() || Figure.GetFallenState() || Figure.GetSwapping() || Figure.GetDestroying() ||
           Figure.GetPreDestroying();
}
} // namespace

// Call this before the first FindBroken and again for each new match, or the old match's score and
// countdown would be held against the new one. InTally may be null; the score is then not compared
// with the broadcasts.
void FGameInvariants::Watch(AGame& InGame, UScoreTally* InTally)
{
    Game = &InGame;
    Tally = InTally;
    LastScore = 0;
    LastCountdown = 0.f;
    // LastCountdown is only a placeholder until a reading has been taken. Without this flag, a
    // countdown starting at 60 would look like a rise from 0.
    bCountdownSeen = false;
    PausedFingerprint.reset();
    NextTracedPoolEntry = 0;
}

// Returns true when an invariant is broken. Because the chain stops there, the checks after the
// broken one do not run in that call and their stored values stay as they were.
bool FGameInvariants::FindBroken(FBrokenInvariant& Broken)
{
    const AGame* Watched = Game.Get();
    const auto* Flow = Watched != nullptr ? dynamic_cast<const FFlow_Match*>(Watched->GetFlow()) : nullptr;
    // A level without a match counts as broken, since passing it would let a game that never
    // started look like a good one. The checks below rely on this and dereference both grids
    // without asking again.
    if (Flow == nullptr || Watched->GetFigureGrid() == nullptr || Watched->GetTilemapGrid() == nullptr)
    {
        return Break(Broken, "a match is played", "the level has no game actor, match flow or board");
    }
    return CheckCells(*Watched, Broken) || CheckPool(*Watched, Broken) ||
           CheckFalling(*Watched, *Flow, Broken) || CheckFlags(*Watched, *Flow, Broken) ||
           CheckScore(*Flow, Broken) || CheckCombo(*Flow, Broken) || CheckCountdown(*Flow, Broken) ||
           CheckSelection(*Watched, *Flow, Broken) || CheckPauseStandsStill(*Watched, *Flow, Broken);
}

bool FGameInvariants::CheckCells(const AGame& Watched, FBrokenInvariant& Broken) const
{
    const FFigureGrid& Figures = *Watched.GetFigureGrid();
    const FTilemapGrid& Board = *Watched.GetTilemapGrid();
    const char* const Invariant =
        "each Free cell holds at most one figure, each board figure sits on one cell";
    std::set<std::pair<int32, int32>> Taken;
    for (const auto& [Figure, Cell] : Figures.Figures)
    {
        if (!IsValid(Figure))
        {
            return Break(Broken, Invariant, Format("a destroyed actor stands on ({}, {})", Cell.X, Cell.Y));
        }
        // A cell that the board does not know and one that is not Free are both breaks; the report
        // tells them apart.
        const FGridCell* OnBoard = Board.GetCells().Find(Cell);
        if (OnBoard == nullptr || OnBoard->State != ECellState::Free)
        {
            return Break(Broken, Invariant,
                         Format("{} stands on a {} cell", Describe(Figure, Figures),
                                OnBoard == nullptr ? "missing" : "Blocked"));
        }
        // The map is keyed by figure, so one figure cannot have two cells; two figures with the
        // same cell are possible and are found here. The figure named is the one visited second,
        // which need not be the one that arrived last.
        if (!Taken.insert({Cell.X, Cell.Y}).second)
        {
            return Break(Broken, Invariant, Format("a second figure, {}", Describe(Figure, Figures)));
        }
        if (Figure->IsHidden())
        {
            return Break(Broken, Invariant, Format("{} is hidden", Describe(Figure, Figures)));
        }
        // A figure at rest stands where its cell is; one that falls or swaps is on its way there.
        if (!Figure->GetFalling() && !Figure->GetSwapping() &&
            !InBoardPlane(Figure->GetActorLocation(), OnBoard->Location))
        {
            const FVector At = Figure->GetActorLocation();
            return Break(Broken, Invariant,
                         Format("{} rests at ({}, {}), its cell lies at ({}, {})", Describe(Figure, Figures),
                                At.X, At.Z, OnBoard->Location.X, OnBoard->Location.Z));
        }
    }
    return false;
}

// Checks every pooled figure's own state first, then looks for one of them through the pointer
// queries. It is not const because it advances the index that picks that one.
bool FGameInvariants::CheckPool(const AGame& Watched, FBrokenInvariant& Broken)
{
    const FFigureGrid& Figures = *Watched.GetFigureGrid();
    const char* const Invariant = "no pooled figure is on the board, visible or hit by a query";
    std::set<const AFigure*> Seen;
    for (const AFigure* Pooled : Figures.Pool)
    {
        if (!IsValid(Pooled))
        {
            return Break(Broken, Invariant, "the pool holds a destroyed actor");
        }
        const UBoxComponent* Box = Pooled->GetBoxCollision();
        // The conditions are tried in order and the first that holds supplies the text. The
        // insertion into Seen comes first so that it happens for each pooled figure; it fails when
        // the same pointer has been met before. A figure without a collision box passes the
        // pointer condition.
        const char* Fault = !Seen.insert(Pooled).second                   ? "is pooled twice"
                            : Figures.IsOnBoard(Pooled)                   ? "is on the board"
                            : !Pooled->IsHidden()                         ? "is visible"
                            : Box != nullptr && Box->IsCollisionEnabled() ? "takes the pointer"
                            : HasAnyFlag(*Pooled)                         ? "keeps a state flag"
                                                                          : nullptr;
        if (Fault != nullptr)
        {
            return Break(Broken, Invariant, Format("a pooled {} {}", Describe(Pooled, Figures), Fault));
        }
    }
    // One pooled figure a frame, in turn, is looked for under the pointer where it lies: the trace and the
    // rules' own query walk the whole world, and the pool lives long enough for each to be visited often.
    if (Figures.Pool.empty())
    {
        return false;
    }
    // The index keeps growing and the remainder brings it into range, also after the pool has
    // changed size: index 7 picks entry 2 in a pool of 5 and entry 1 in a pool of 3.
    const AFigure* Traced = Figures.Pool[NextTracedPoolEntry++ % Figures.Pool.size()];
    const UWorld* World = Watched.GetWorld();
    const APlayerController* Player = World != nullptr ? World->GetFirstPlayerController() : nullptr;
    const std::optional<FViewProjection> Projection =
        Player != nullptr ? Player->GetViewProjection() : std::nullopt;
    // Without a player or a projection there is no screen position to ask about, so this part
    // passes and the checks on the figures' own state have to do.
    if (!Projection)
    {
        return false;
    }
    // The pointer is put exactly where the pooled figure lies, the spot where it would be hit if
    // it still took part in queries.
    const FVector2D Where = Projection->WorldToScreen(Traced->GetActorLocation());
    FPointerHit Hit;
    // Hitting another actor is no break, since a live figure may well stand at the same spot; only
    // the pooled figure itself counts. The engine's trace and the rules' query are both asked,
    // because either could find a figure that the other passes over.
    const bool bTraced = TracePointer(*World, *Projection, Where, Hit) && Hit.Actor == Traced;
    const std::vector<AFigure*>& Under = UnderPointer.Find(&Watched, Figures, Where);
    if (bTraced || std::find(Under.begin(), Under.end(), Traced) != Under.end())
    {
        return Break(Broken, Invariant,
                     Format("a pooled {} is found under the pointer at ({}, {})", Describe(Traced, Figures),
                            Where.X, Where.Y));
    }
    return false;
}

bool FGameInvariants::CheckFalling(const AGame& Watched, const FFlow_Match& Flow,
                                   FBrokenInvariant& Broken) const
{
    const FFallingComponent* Falling = Flow.FallingComponent.get();
    // A flow without this component has no falling figures to check, so the invariant holds.
    if (Falling == nullptr)
    {
        return false;
    }
    const FFigureGrid& Figures = *Watched.GetFigureGrid();
    const FTilemapGrid& Board = *Watched.GetTilemapGrid();
    const char* const Invariant = "no figure falls without a cell below it to reach";
    for (const auto& [Figure, Entry] : Falling->FallingFigures)
    {
        if (!IsValid(Figure))
        {
            return Break(Broken, Invariant, "a destroyed actor falls");
        }
        const FIntPoint* Cell = Figures.Figures.Find(Figure);
        // The map already assigns a falling figure the cell it is heading for, so that cell is its
        // target. A figure in the falling set but not on the board has no such cell and is
        // reported here.
        const FGridCell* Target = Cell != nullptr ? Board.GetCells().Find(*Cell) : nullptr;
        if (Target == nullptr || Target->State != ECellState::Free)
        {
            return Break(Broken, Invariant,
                         Format("{} falls toward no Free cell of the board", Describe(Figure, Figures)));
        }
        // The falling entry keeps its own copy of the target, which must agree with the cell or
        // the figure would land beside it.
        if (!InBoardPlane(Entry.TargetLocation, Target->Location))
        {
            return Break(Broken, Invariant,
                         Format("{} falls toward ({}, {}), not to its cell", Describe(Figure, Figures),
                                Entry.TargetLocation.X, Entry.TargetLocation.Z));
        }
        // Rows grow downwards and the board's Z upwards: the target is never above the figure.
        if (Figure->GetActorLocation().Z < Target->Location.Z - PlaceTolerance)
        {
            // The tolerance allows for rounding at the end of a fall: with a target at Z 100, a
            // figure at 99.995 passes and one at 99.98 is reported.
            return Break(Broken, Invariant,
                         Format("{} is at Z {}, below its target at Z {}", Describe(Figure, Figures),
                                Figure->GetActorLocation().Z, Target->Location.Z));
        }
    }
    return false;
}

// Compares flags and lists from both sides: first each board figure's flags against the lists,
// then the lists' figures against the board. Falling, swapping and destroying must match exactly,
// while the fallen-state and delayed lists may name a figure whose flag has moved on.
bool FGameInvariants::CheckFlags(const AGame& Watched, const FFlow_Match& Flow,
                                 FBrokenInvariant& Broken) const
{
    const FFigureGrid& Figures = *Watched.GetFigureGrid();
    const FFallingComponent* Falling = Flow.FallingComponent.get();
    const FSwapComponent* Swap = Flow.SwapComponent.get();
    const FDestroyComponent* Destroy = Flow.DestroyComponent.get();
    const char* const Invariant = "a figure's flags agree with the rule lists that hold it";
    for (const auto& [Figure, Cell] : Figures.Figures)
    {
        // A missing component counts as an empty list, so a flag that is set without its rule
        // present is reported.
        const bool bInFalling = Falling != nullptr && Falling->FallingFigures.Contains(Figure);
        const bool bInFallenState = Falling != nullptr && HasFallenState(*Falling, Figure);
        const bool bInSwap = Swap != nullptr && IsSwapped(*Swap, Figure);
        const bool bInDestroy = Destroy != nullptr && AnyGroupNames(Destroy->DestroyGroups, Figure);
        const bool bInDelayed = Destroy != nullptr && AnyGroupNames(Destroy->DelayedDestroyGroups, Figure);
        // A landed figure that falls again keeps its fallen state's entry, and a delayed destroy may be
        // overtaken by one that starts at once: those two lists may hold a figure whose flag moved on.
        const char* Fault =
            Figure->GetFalling() != bInFalling ? (bInFalling ? "is in the falling set without bFalling"
                                                             : "has bFalling outside the falling set")
            : Figure->GetFallenState() && !bInFallenState ? "has bFallenState without a fallen-state entry"
            : Figure->GetSwapping() != bInSwap ? (bInSwap ? "is in a running swap without bSwapping"
                                                          : "has bSwapping outside every running swap")
            : Figure->GetDestroying() != bInDestroy
                ? (bInDestroy ? "is in a running destroy without bDestroying"
                              : "has bDestroying outside every running destroy")
            : Figure->GetPreDestroying() && !bInDelayed ? "has bPreDestroying outside every delayed destroy"
            : bInDelayed && !Figure->GetPreDestroying() && !Figure->GetDestroying()
                ? "waits in a delayed destroy with neither bPreDestroying nor bDestroying"
                : nullptr;
        if (Fault != nullptr)
        {
            return Break(Broken, Invariant, Format("{} {}", Describe(Figure, Figures), Fault));
        }
    }
    // Every figure a list names for its current life stands on the board.
    const auto OffBoard = [&Figures](const AFigure* Figure) { return !Figures.IsOnBoard(Figure); };
    // The loop above visits board figures only and would miss an entry for a figure that has left
    // the board. The falling set needs no such pass, as CheckFalling has already required a board
    // cell for each of its figures.
    if (Falling != nullptr)
    {
        for (const FFallenStateEntry& Entry : Falling->FallenStateQueue)
        {
            if (OffBoard(Entry.Figure))
            {
                return Break(Broken, Invariant, "a fallen-state entry names a figure off the board");
            }
        }
    }
    if (Destroy != nullptr)
    {
        for (const auto* Groups : {&Destroy->DestroyGroups, &Destroy->DelayedDestroyGroups})
        {
            for (const FDestroyGroup& Group : *Groups)
            {
                for (const FFigureRef& Ref : Group.Figures)
                {
                    // A reference from an earlier life is skipped: its figure may rightly be in
                    // the pool by now.
                    if (Ref.IsCurrent() && OffBoard(Ref.Figure))
                    {
                        return Break(Broken, Invariant, "a destroy names a figure off the board");
                    }
                }
            }
        }
    }
    return false;
}

bool FGameInvariants::CheckScore(const FFlow_Match& Flow, FBrokenInvariant& Broken)
{
    const FScoreComponent* Score = Flow.ScoreComponent.get();
    if (Score == nullptr)
    {
        return false;
    }
    // Compared with the score of the previous check, not with the start: 300, 500, 400 is a break
    // although 400 is above 300. An equal score passes.
    if (Score->CurrentScore < LastScore)
    {
        return Break(Broken, "the score never goes down",
                     Format("the score went from {} to {}", LastScore, Score->CurrentScore));
    }
    LastScore = Score->CurrentScore;
    const UScoreTally* Listener = Tally.Get();
    // Catches a score that changed without a broadcast, which the comparison above lets through
    // when the score rises: 600 against broadcasts adding up to 500 is a break.
    if (Listener != nullptr && Listener->GetSum() != Score->CurrentScore)
    {
        return Break(Broken, "the score is the sum of the points broadcast",
                     Format("the score is {}, the points broadcast add up to {}", Score->CurrentScore,
                            Listener->GetSum()));
    }
    return false;
}

bool FGameInvariants::CheckCombo(const FFlow_Match& Flow, FBrokenInvariant& Broken) const
{
    const FComboComponent* Combo = Flow.ComboComponent.get();
    const UComboComponentData* Data = Combo != nullptr ? Combo->Data.Get() : nullptr;
    // The bounds come from the data, so without it there is nothing to compare with and the check
    // passes.
    if (Data == nullptr)
    {
        return false;
    }
    const int32 Max = Data->GetMaxCombo();
    const int32 Start = Data->GetStartComboCount();
    // Both ends of each range are allowed: with a maximum of 5, a combo of 5 passes and 6 is
    // reported. The combo's countdown has its own upper bound, the start count.
    if (Combo->CurrentCombo < 0 || Combo->CurrentCombo > Max || Combo->AccumulatedCombo < 0 ||
        Combo->AccumulatedCombo > Max || Combo->ComboCountdown < 0 || Combo->ComboCountdown > Start)
    {
        return Break(Broken, "the combo stays within its bounds",
                     Format("current {} and accumulated {} (0 to {}), countdown {} (0 to {})",
                            Combo->CurrentCombo, Combo->AccumulatedCombo, Max, Combo->ComboCountdown, Start));
    }
    return false;
}

bool FGameInvariants::CheckCountdown(const FFlow_Match& Flow, FBrokenInvariant& Broken)
{
    const FFlowTimerComponent* Timer = Flow.FlowTimerComponent.get();
    if (Timer == nullptr)
    {
        return false;
    }
    // An unchanged countdown passes, as it must during a pause. A negative one is a break even on
    // the first reading, and is reported under the same name.
    if ((bCountdownSeen && Timer->RemainingTime > LastCountdown) || Timer->RemainingTime < 0.f)
    {
        return Break(Broken, "the countdown never goes up",
                     Format("the countdown went from {} to {}", LastCountdown, Timer->RemainingTime));
    }
    // Stored after each passing check, so a rise from one check to the next is caught even below
    // the starting value: 30, 20, 21 breaks at 21.
    LastCountdown = Timer->RemainingTime;
    bCountdownSeen = true;
    return false;
}

bool FGameInvariants::CheckPauseStandsStill(const AGame& Watched, const FFlow_Match& Flow,
                                            FBrokenInvariant& Broken)
{
    const UWorld* World = Watched.GetWorld();
    if (World == nullptr || !World->IsPaused())
    {
        // Forgets the fingerprint as soon as the game runs again. If it were kept, the moves made
        // between two pauses would be reported in the second one.
        PausedFingerprint.reset();
        return false;
    }
    const double Now = Fingerprint(*Watched.GetFigureGrid(), Flow);
    // The first check of a pause has no fingerprint yet and only stores one. From then on any
    // difference is a break, with no tolerance, since a paused match should not change even
    // slightly.
    if (PausedFingerprint && *PausedFingerprint != Now)
    {
        return Break(Broken, "nothing on the board moves while the game is paused",
                     "a figure, a rule's queue or timer, the score, the combo or the countdown changed");
    }
    PausedFingerprint = Now;
    return false;
}

bool FGameInvariants::CheckSelection(const AGame& Watched, const FFlow_Match& Flow,
                                     FBrokenInvariant& Broken) const
{
    const FSelectComponent* Select = Flow.SelectComponent.get();
    const AFigure* Selected = Select != nullptr ? Select->SelectedFigure.Get() : nullptr;
    // No selection is a valid state. A selected figure must be in the grid's map; one that was
    // destroyed or pooled while selected would otherwise stay the target of the next swap.
    if (Selected != nullptr && !Watched.GetFigureGrid()->IsOnBoard(Selected))
    {
        return Break(
            Broken, "the selection, if any, is a figure on the board",
            Format("the selected {} is not on the board", Describe(Selected, *Watched.GetFigureGrid())));
    }
    return false;
}
