#include "game/rules/InputReactComponent.h"

#include "game/board/FigureGrid.h"
#include "game/board/Grid.h"
#include "game/board/ScreenSpace.h"
#include "game/data/ComboComponentData.h"
#include "game/data/Figure.h"
#include "game/data/FigureBehaviorData.h"
#include "game/data/FigureData.h"
#include "game/data/InputReactComponentData.h"
#include "game/data/MatchComponentData.h"
#include "game/data/SelectComponentData.h"
#include "game/data/SoundThemeData.h"
#include "game/data/SwapComponentData.h"
#include "game/framework/VantorPlayerController.h"
#include "game/rules/BoardIdle.h"
#include "game/rules/BoosterComponent.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/Feedback.h"
#include "game/rules/GameOverComponent.h"
#include "game/rules/MatchComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/rules/ThemeSound.h"
#include "world/Actor.h"
#include "world/GameplayStatics.h"
#include "world/SceneComponent.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace
{
// The dominant axis decides; a diagonal goes vertical, and no movement at all reads as Down. Screen y and
// rows both grow downwards, so a movement down the screen is Up, toward row + 1.
ECommonDirection DirectionOf(const FVector2D& Offset)
{
    if (std::abs(Offset.X) > std::abs(Offset.Y))
    {
        return Offset.X > 0.f ? ECommonDirection::Right : ECommonDirection::Left;
    }
    return Offset.Y > 0.f ? ECommonDirection::Up : ECommonDirection::Down;
}

FIntPoint NeighbourCell(FIntPoint Cell, ECommonDirection Direction)
{
    switch (Direction)
    {
    case ECommonDirection::Up:
        return {Cell.X, Cell.Y + 1};
    case ECommonDirection::Down:
        return {Cell.X, Cell.Y - 1};
    case ECommonDirection::Left:
        return {Cell.X - 1, Cell.Y};
    case ECommonDirection::Right:
        return {Cell.X + 1, Cell.Y};
    }
    return Cell;
}

const UFigureBehaviorData* BehaviorOf(const AFigure* Figure)
{
    const UFigureData* FigureData = Figure->GetData();
    return FigureData != nullptr ? FigureData->GetBehavior() : nullptr;
}

FVector RootLocation(const AActor* Actor)
{
    const USceneComponent* Root = Actor->GetRootComponent();
    return Root != nullptr ? Root->GetComponentLocation() : FVector();
}
} // namespace

FInputReactComponent::FInputReactComponent(UInputReactComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FInputReactComponent::~FInputReactComponent() = default;

void FInputReactComponent::Init()
{
    const FComponentRegistry& Registry = FComponentRegistry::Get();
    SelectComponent = Registry.SelectComponent;
    GameOverComponent = Registry.GameOverComponent;
    BoosterComponent = Registry.BoosterComponent;
    SwapComponent = Registry.SwapComponent;
    FallingComponent = Registry.FallingComponent;
    DestroyComponent = Registry.DestroyComponent;
    ExplosionComponent = Registry.ExplosionComponent;
    ComboComponent = Registry.ComboComponent;
    MatchComponent = Registry.MatchComponent;
    if (const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock())
    {
        FigureSpawnedHandle =
            Figures->FigureSpawnedEvent.AddRaw(this, &FInputReactComponent::OnFigureSpawned);
    }
}

void FInputReactComponent::Start()
{
    const AActor* Game = Owner.Get();
    const UWorld* World = Game != nullptr ? Game->GetWorld() : nullptr;
    if (auto* Player =
            World != nullptr ? Cast<AVantorPlayerController>(World->GetFirstPlayerController()) : nullptr)
    {
        PointerPressedHandle = Player->OnInputEvent.AddRaw(this, &FInputReactComponent::OnPointerPressed);
    }
}

bool FInputReactComponent::IsGameOverPending() const
{
    const std::shared_ptr<FGameOverComponent> GameOver = GameOverComponent.lock();
    return GameOver != nullptr && GameOver->bGameOverPending;
}

void FInputReactComponent::OnFigureSpawned(AFigure* Figure)
{
    // The grid announces only new actors, never pooled ones taken again, so each figure is bound once.
    if (IsValid(Figure))
    {
        FigureReleasedHandles.push_back(
            Figure->FigureReleasedEvent.AddRaw(this, &FInputReactComponent::OnReleaseFigure));
    }
}

void FInputReactComponent::OnPointerPressed(EInputEvent Kind)
{
    AActor* Game = Owner.Get();
    // While the end is pending the cascade settles on its own: a press would start something new.
    FVector2D Pointer;
    if (Game == nullptr || UGameplayStatics::IsGamePaused(Game) || IsGameOverPending() ||
        !GetCursorViewportPosition(Game, Pointer))
    {
        return;
    }
    if (Kind == IE_Released)
    {
        OnReleaseFigure(nullptr);
        return;
    }
    if (Kind != IE_Pressed)
    {
        return;
    }
    // A selected booster takes the press while nothing moves on the board, and a refused use swallows it;
    // while the board is busy the press goes to the figures as if no booster were selected.
    const std::shared_ptr<FBoosterComponent> Boosters = BoosterComponent.lock();
    if (Boosters != nullptr && Boosters->SelectedBooster != nullptr)
    {
        const std::shared_ptr<FSwapComponent> Swap = SwapComponent.lock();
        const std::shared_ptr<FDestroyComponent> Destroy = DestroyComponent.lock();
        const std::shared_ptr<FFallingComponent> Falling = FallingComponent.lock();
        if (IsBoardIdle(Swap.get(), Destroy.get(), Falling.get()))
        {
            Boosters->UseSelectedBooster(Pointer);
            return;
        }
    }
    for (AFigure* Figure : FindFiguresUnderPointer(Pointer))
    {
        OnPressFigure(Figure);
    }
}

void FInputReactComponent::OnPressFigure(AFigure* Figure)
{
    if (!IsValid(Figure) || Figure->GetFalling() || Figure->GetFallenState() || BehaviorOf(Figure) == nullptr)
    {
        return;
    }
    const std::shared_ptr<FSwapComponent> Swap = SwapComponent.lock();
    const std::shared_ptr<FFallingComponent> Falling = FallingComponent.lock();
    const std::shared_ptr<FDestroyComponent> Destroy = DestroyComponent.lock();
    const std::shared_ptr<FSelectComponent> Select = SelectComponent.lock();
    const std::shared_ptr<FExplosionComponent> Explosion = ExplosionComponent.lock();
    const std::shared_ptr<FComboComponent> Combo = ComboComponent.lock();
    const USwapComponentData* SwapData = Swap != nullptr ? Swap->Data.Get() : nullptr;
    if (SwapData == nullptr || !Falling || !Destroy || !Select || !Explosion || !Combo)
    {
        return;
    }
    // The gate looks at the board as a whole, not at the pressed figure's own flags.
    if ((!SwapData->GetCanSelectWhenSwapActive() && Swap->IsSwapping()) ||
        (!SwapData->GetCanSelectWhenFalling() && !Falling->FallingFigures.IsEmpty()) ||
        (!SwapData->GetCanSelectWhenDestroying() && Destroy->HasDestroyInProgress()))
    {
        return;
    }
    switch (BehaviorOf(Figure)->GetSelectEvent())
    {
    case ESelectBehaviorEvent::Swap:
        // A press never replaces a selection: the player lets go of the first figure before taking another.
        if (!Select->HasSelection())
        {
            Select->Select(Figure);
        }
        break;
    case ESelectBehaviorEvent::Explode:
        Explosion->CopyCombo(*Combo);
        Explosion->AddPendingExplosion(Figure);
        break;
    case ESelectBehaviorEvent::Nothing:
        break;
    }
}

void FInputReactComponent::OnReleaseFigure(AFigure*)
{
    const std::shared_ptr<FSelectComponent> Select = SelectComponent.lock();
    const USelectComponentData* SelectData = Select != nullptr ? Select->Data.Get() : nullptr;
    // The controller and the figure both report a release; the second finds no selection.
    if (SelectData != nullptr && SelectData->GetDropSelectionOnRelease())
    {
        Select->Deselect();
    }
}

void FInputReactComponent::UpdateHover()
{
    const AActor* Game = Owner.Get();
    FVector2D Pointer;
    if (Game == nullptr || !GetCursorViewportPosition(Game, Pointer))
    {
        return;
    }
    const std::vector<AFigure*>& UnderPointer = FindFiguresUnderPointer(Pointer);
    // Leaving the selected figure tries its swap toward the pointer; ProcessInput ignores every other
    // figure that the pointer left.
    for (const TWeakObjectPtr<AActor>& Hovered : HoveredActors)
    {
        AActor* Actor = Hovered.Get();
        if (Actor != nullptr &&
            std::find(UnderPointer.begin(), UnderPointer.end(), Actor) == UnderPointer.end())
        {
            ProcessInput(Cast<AFigure>(Actor));
        }
    }
    HoveredActors.clear();
    for (AFigure* Figure : UnderPointer)
    {
        HoveredActors.emplace_back(Figure);
    }
}

void FInputReactComponent::UpdateDrag()
{
    const UInputReactComponentData* InputData = Data.Get();
    const std::shared_ptr<FSelectComponent> Select = SelectComponent.lock();
    const AActor* Game = Owner.Get();
    FVector2D Pointer;
    if (InputData == nullptr || (InputData->GetInputDistanceMode() & 1) == 0 || Select == nullptr ||
        Game == nullptr || !GetCursorViewportPosition(Game, Pointer))
    {
        return;
    }
    if (!Select->HasSelection())
    {
        bHasDragStart = false;
        return;
    }
    // The drag is measured from where the pointer was in the first frame that saw the selection.
    if (!bHasDragStart)
    {
        DragStart = Pointer;
        bHasDragStart = true;
        return;
    }
    if ((Pointer - DragStart).Size() < InputData->GetProcessInputDistance())
    {
        return;
    }
    ProcessInput(Select->SelectedFigure.Get(), DragStart);
    bHasDragStart = false;
}

void FInputReactComponent::ProcessInput(AFigure* Figure, std::optional<FVector2D> Start)
{
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    // A figure off the board (pooled, or never placed) has no cell to swap from.
    if (!IsValid(Figure) || Figures == nullptr || !Figures->IsOnBoard(Figure))
    {
        return;
    }
    const UFigureBehaviorData* Behavior = BehaviorOf(Figure);
    const std::shared_ptr<FFallingComponent> Falling = FallingComponent.lock();
    const std::shared_ptr<FDestroyComponent> Destroy = DestroyComponent.lock();
    const std::shared_ptr<FSelectComponent> Select = SelectComponent.lock();
    const std::shared_ptr<FExplosionComponent> Explosion = ExplosionComponent.lock();
    const std::shared_ptr<FComboComponent> Combo = ComboComponent.lock();
    const std::shared_ptr<FSwapComponent> Swap = SwapComponent.lock();
    const std::shared_ptr<FMatchComponent> Match = MatchComponent.lock();
    const UMatchComponentData* MatchData = Match != nullptr ? Match->Data.Get() : nullptr;
    if (Behavior == nullptr || !Data.IsValid() || !Falling || !Destroy || !Select || !Explosion || !Combo ||
        !Swap || MatchData == nullptr || Behavior->GetSelectEvent() != ESelectBehaviorEvent::Swap ||
        Select->SelectedFigure.Get() != Figure)
    {
        return;
    }
    ECommonDirection Direction = ECommonDirection::Down;
    if (Start.has_value())
    {
        // Without a pointer to read the drag has no offset, which reads as no movement.
        FVector2D Pointer = *Start;
        GetCursorViewportPosition(Owner.Get(), Pointer);
        Direction = DirectionOf(Pointer - *Start);
    }
    else
    {
        Direction = GetDirectionToCursor(Figure);
    }
    const FIntPoint Target = NeighbourCell(*Figures->Figures.Find(Figure), Direction);
    AFigure* Neighbour = FFigureGrid::GetFigureAt(Target, Figures->Figures);
    AActor* Game = Owner.Get();
    if (IsValid(Neighbour))
    {
        if (Swap->CanSwap(Figure, Neighbour, MatchData->GetMatchValue()))
        {
            Swap->StartSwap(Figure, Neighbour);
            // The matches of this swap begin a new combo sequence.
            if (const UComboComponentData* ComboData = Combo->Data.Get())
            {
                Combo->ComboCountdown = ComboData->GetStartComboCount();
            }
            Combo->SetCombo(0);
        }
        else
        {
            Swap->SwapFail(Figure, RootLocation(Neighbour), Neighbour);
            PlayCameraShake(Game, MatchData->GetCameraShakeMatchFail());
            PlayThemeSound(Game, &USoundThemeData::GetMatchFailSound);
        }
    }
    else
    {
        // Toward an empty, blocked or outside cell the refusal shows and shakes, but makes no sound.
        const std::shared_ptr<FGrid> Board = Grid.lock();
        if (Board == nullptr)
        {
            return;
        }
        Swap->SwapFail(Figure, Board->GetCellLocation(Target), std::nullopt);
        PlayCameraShake(Game, MatchData->GetCameraShakeMatchFail());
    }
    Select->Deselect();
}

ECommonDirection FInputReactComponent::GetDirectionToCursor(AFigure* Figure) const
{
    FVector2D Pointer;
    if (!IsValid(Figure) || !GetCursorViewportPosition(Figure, Pointer))
    {
        return DirectionOf({});
    }
    // A figure that cannot be projected stands where the pointer is: no movement.
    const FVector2D OnScreen = GetActorScreenPosition(Figure, Pointer);
    return DirectionOf(Pointer - OnScreen);
}

const std::vector<AFigure*>& FInputReactComponent::FindFiguresUnderPointer(const FVector2D& Pointer)
{
    static const std::vector<AFigure*> None;
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    return Figures != nullptr ? FiguresUnderPointer.Find(Owner.Get(), *Figures, Pointer) : None;
}
