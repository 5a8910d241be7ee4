/*
 * Decides whether two figures may change places, plays the swap or its refusal, and makes the
 * exchange when the time is up. CanSwap and HasPossibleMove only probe the board. StartSwap marks
 * both figures as swapping and queues a record, but their cells and locations stay as they were
 * until FinishSwap receives that record. FinishSwap checks both again, since the board can change
 * meanwhile, and lists the exchanged figures in SwappedFigures. SwapFail queues an effect and
 * leaves the cells alone.
 */
#include "game/rules/SwapComponent.h"

#include "game/board/FigureGrid.h"
#include "game/data/Figure.h"
#include "game/data/FigureBehaviorData.h"
#include "game/data/FigureData.h"
#include "game/data/SceneHelpers.h"
#include "game/data/SwapComponentData.h"
#include "game/rules/MatchComponent.h"
#include "paper2d/PaperSpriteComponent.h"
#include "world/Actor.h"

#include <utility>

namespace
{
// One of these states is enough to refuse a figure, so one already in a swap cannot enter a second
// through CanSwap.
bool IsBusy(const AFigure& Figure)
{
    return Figure.GetFalling() || Figure.GetFallenState() || Figure.GetSwapping() || Figure.GetDestroying();
}

bool IsSwappable(const UFigureData& Kind)
{
    // A kind without behavior data cannot be swapped.
    const UFigureBehaviorData* Behavior = Kind.GetBehavior();
    return Behavior != nullptr && Behavior->GetSelectEvent() == ESelectBehaviorEvent::Swap;
}

// The figure that the player moved is drawn above its partner while both play their effect.
void PlaySwapping(AFigure& Figure, AFigure* Other, bool bNewSwapping, bool bMainFigure, float Duration)
{
    Figure.SetSwapping(bNewSwapping);
    Figure.SetSwappingEffect(Other, bNewSwapping, bMainFigure, Duration);
    // Only the main figure is raised, and only while the swap runs; ending it puts both back on
    // the static layer.
    ApplyTranslucentLayer(Figure.GetSprite(), bNewSwapping && bMainFigure ? ETranslucentLayer::FigureDynamic
                                                                          : ETranslucentLayer::FigureStatic);
}
} // namespace

FSwapComponent::FSwapComponent(USwapComponentData* InData, AActor* InOwner) : Data(InData), Owner(InOwner) {}

FSwapComponent::~FSwapComponent() = default;

bool FSwapComponent::IsSwapping() const
{
    // Queued records count only while the owner exists.
    return Owner.IsValid() && (!SwapQueue.empty() || !FailedSwapQueue.empty());
}

bool FSwapComponent::CanSwap(AFigure* First, AFigure* Second, int32 RunLength) const
{
    if (!IsValid(First) || !IsValid(Second) || First == Second)
    {
        return false;
    }
    const UFigureData* FirstKind = First->GetData();
    const UFigureData* SecondKind = Second->GetData();
    // Exchanging two figures of the same kind would leave the pattern of kinds as it was, so it
    // cannot make a new run.
    if (FirstKind == nullptr || SecondKind == nullptr || FirstKind == SecondKind)
    {
        return false;
    }
    if (IsBusy(*First) || IsBusy(*Second) || !IsSwappable(*FirstKind) || !IsSwappable(*SecondKind))
    {
        return false;
    }
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    const FIntPoint* FirstCell = Figures != nullptr ? Figures->Figures.Find(First) : nullptr;
    const FIntPoint* SecondCell = Figures != nullptr ? Figures->Figures.Find(Second) : nullptr;
    // Both figures must be on the grid and share a row or a column. The distance is not looked at
    // here; HasPossibleMove passes direct neighbours only.
    if (FirstCell == nullptr || SecondCell == nullptr ||
        (FirstCell->X != SecondCell->X && FirstCell->Y != SecondCell->Y))
    {
        return false;
    }
    // The exchange is tried on the grid's own map and undone before returning, so that a probe of the
    // pointer's costs no copy of the map.
    FFigureMap& Exchanged = Figures->Figures;
    // These references point into the map and are used again by Undo, so no entry may be added or
    // removed until it has run.
    FIntPoint& FirstPlace = *Exchanged.Find(First);
    FIntPoint& SecondPlace = *Exchanged.Find(Second);
    std::swap(FirstPlace, SecondPlace);
    struct FUndo
    {
        FIntPoint& A;
        FIntPoint& B;
        ~FUndo() { std::swap(A, B); }
    } Undo{FirstPlace, SecondPlace};
    // The result is worked out before Undo is destroyed, so both searches see the exchanged cells
    // and the caller finds the old ones. Either figure may make the run in its new place, so both
    // are tried.
    return !FMatchComponent::FindMatchLine(First, RunLength, Exchanged).empty() ||
           !FMatchComponent::FindMatchLine(Second, RunLength, Exchanged).empty();
}

bool FSwapComponent::HasPossibleMove(AFigure* Figure, int32 RunLength) const
{
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    const FIntPoint* Cell = IsValid(Figure) && Figures != nullptr ? Figures->Figures.Find(Figure) : nullptr;
    if (Cell == nullptr)
    {
        return false;
    }
    // From cell (2, 3) these offsets give (3, 3), (1, 3), (2, 4) and (2, 2); the first that allows
    // a swap ends the search.
    const FIntPoint Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const FIntPoint& Offset : Neighbours)
    {
        AFigure* Neighbour = FFigureGrid::GetFigureAt(*Cell + Offset, Figures->Figures);
        if (Neighbour != nullptr && !Neighbour->IsPendingKill() && CanSwap(Figure, Neighbour, RunLength))
        {
            return true;
        }
    }
    return false;
}

void FSwapComponent::StartSwap(AFigure* First, AFigure* Second)
{
    if (FigureGrid.expired() || !IsValid(First) || !IsValid(Second))
    {
        return;
    }
    for (const FSwapRecord& Record : SwapQueue)
    {
        if (Record.First.Figure == First || Record.Second.Figure == Second)
        {
            return;
        }
    }
    const float SwapTime = GetSwapTime();
    // Timer and TotalTime start equal; Timer is the part that TickDelayed counts down.
    SwapQueue.push_back({FFigureRef(First), FFigureRef(Second), SwapTime, SwapTime});
    PlaySwapping(*First, Second, true, true, SwapTime);
    PlaySwapping(*Second, First, true, false, SwapTime);
}

void FSwapComponent::SwapFail(AFigure* Figure, const FVector& TargetLocation, std::optional<AFigure*> Partner)
{
    if (FigureGrid.expired() || !IsValid(Figure))
    {
        return;
    }
    const float SwapTime = GetSwapTime();
    FailedSwapQueue.push_back({Figure, Partner, SwapTime, SwapTime});
    Figure->SwapFailEffect(TargetLocation, SwapTime, true);
    ApplyTranslucentLayer(Figure->GetSprite(), ETranslucentLayer::FigureDynamic);
    // Partner can be absent or hold a pointer that is no longer valid, so both are checked. The
    // refused figure plays its effect either way.
    if (Partner.has_value() && IsValid(*Partner))
    {
        (*Partner)->SwapFailEffect(TargetLocation, SwapTime, false);
        ApplyTranslucentLayer((*Partner)->GetSprite(), ETranslucentLayer::FigureStatic);
    }
}

void FSwapComponent::FinishSwap(const FSwapRecord& Record)
{
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    AFigure* First = Record.First.Figure;
    AFigure* Second = Record.Second.Figure;
    if (Figures == nullptr || !IsValid(First) || !IsValid(Second))
    {
        return;
    }
    // A cascade may have destroyed one of the two meanwhile (the pool may even have handed it out again),
    // or a hole below may have let one fall: exchanging then would put figures on cells they do not hold.
    auto IsStillSwappingInPlace = [&Figures](const FFigureRef& Figure)
    {
        return Figure.IsCurrent() && Figure.Figure->GetSwapping() && Figures->IsOnBoard(Figure.Figure) &&
               !Figure.Figure->GetFalling();
    };
    // Decided before the effects are ended below, because that clears the swapping flag this test
    // reads.
    const bool bExchange = IsStillSwappingInPlace(Record.First) && IsStillSwappingInPlace(Record.Second);
    const float SwapTime = GetSwapTime();
    // Each figure is ended on its own, so a survivor does not stay marked as swapping when its
    // partner is gone. One that began a new life is left alone, as its state no longer belongs to
    // this swap.
    if (Record.First.IsCurrent() && First->GetSwapping())
    {
        PlaySwapping(*First, Second, false, true, SwapTime);
    }
    if (Record.Second.IsCurrent() && Second->GetSwapping())
    {
        PlaySwapping(*Second, First, false, false, SwapTime);
    }
    if (!bExchange)
    {
        return;
    }
    // Both lookups rely on the on-board test behind bExchange. Only the cells change hands; the
    // entries keep their figures.
    std::swap(*Figures->Figures.Find(First), *Figures->Figures.Find(Second));
    // Both locations are read before either is set, or the second figure would be given its own
    // place back.
    const FVector FirstLocation = First->GetActorLocation();
    const FVector SecondLocation = Second->GetActorLocation();
    First->SetActorLocation(SecondLocation);
    Second->SetActorLocation(FirstLocation);
    SwappedFigures.push_back(First);
    SwappedFigures.push_back(Second);
}

float FSwapComponent::GetSwapTime() const
{
    const USwapComponentData* Settings = Data.Get();
    // Without data the time is 0, which TickDelayed treats as due at its next pass.
    return Settings != nullptr ? Settings->GetSwapTime() : 0.f;
}
