#pragma once

#include "core/MathTypes.h"
#include "core/ScopedDelegateHandle.h"
#include "core/WeakObjectPtr.h"
#include "game/data/CommonDirection.h"
#include "game/rules/FiguresUnderPointer.h"
#include "game/rules/FlowComponent.h"
#include "world/InputCoreTypes.h"

#include <memory>
#include <optional>
#include <vector>

class AActor;
class AFigure;
class FBoosterComponent;
class FComboComponent;
class FDestroyComponent;
class FExplosionComponent;
class FFallingComponent;
class FGameOverComponent;
class FMatchComponent;
class FSelectComponent;
class FSwapComponent;
class UInputReactComponentData;

// Turns the pointer into moves: a press selects a figure or sets off an explode figure (a selected booster,
// spent by a press, comes with the boosters); leaving the selected figure (or dragging far enough) tries a
// swap toward the pointer; a release drops the selection. Nothing calls it but its own bindings and the
// ticker, so it has no registry slot.
class FInputReactComponent final : public FFlowComponent
{
public:
    FInputReactComponent(UInputReactComponentData* InData, AActor* InOwner);
    ~FInputReactComponent() override;

    void Init() override;
    void Start() override;

    void OnFigureSpawned(AFigure* Figure);
    void OnPointerPressed(EInputEvent Kind);
    void OnPressFigure(AFigure* Figure);
    void OnReleaseFigure(AFigure* Figure);
    void UpdateHover();
    void UpdateDrag();
    // Tries the swap of the selected Figure toward the pointer: from Start when given, else from the
    // figure's place on screen.
    void ProcessInput(AFigure* Figure, std::optional<FVector2D> Start = {});
    ECommonDirection GetDirectionToCursor(AFigure* Figure) const;
    // The end of the game is pending: the pointer moves nothing any more.
    bool IsGameOverPending() const;

    TWeakObjectPtr<UInputReactComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    std::weak_ptr<FSelectComponent> SelectComponent;
    std::weak_ptr<FGameOverComponent> GameOverComponent;
    std::weak_ptr<FBoosterComponent> BoosterComponent;
    std::weak_ptr<FSwapComponent> SwapComponent;
    std::weak_ptr<FFallingComponent> FallingComponent;
    std::weak_ptr<FDestroyComponent> DestroyComponent;
    std::weak_ptr<FExplosionComponent> ExplosionComponent;
    std::weak_ptr<FComboComponent> ComboComponent;
    std::weak_ptr<FMatchComponent> MatchComponent;
    // Where the current drag began, while bHasDragStart.
    FVector2D DragStart;
    bool bHasDragStart = false;
    // The figures on the board under the pointer at the last hover update. Only a figure leaving the
    // pointer does anything, so other actors are not tracked.
    std::vector<TWeakObjectPtr<AActor>> HoveredActors;

private:
    // The figures on the board under Pointer; none without a figure grid.
    const std::vector<AFigure*>& FindFiguresUnderPointer(const FVector2D& Pointer);

    FFiguresUnderPointer FiguresUnderPointer;

    // Every binding ends with this component: the figure grid's spawns, the player's presses, and the
    // release of each figure spawned.
    FScopedDelegateHandle FigureSpawnedHandle;
    FScopedDelegateHandle PointerPressedHandle;
    std::vector<FScopedDelegateHandle> FigureReleasedHandles;
};
