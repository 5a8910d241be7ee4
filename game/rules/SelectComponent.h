#pragma once

#include "core/WeakObjectPtr.h"
#include "game/data/Figure.h"
#include "game/rules/FlowComponent.h"

class AActor;
class USelectComponentData;

// The one figure the player has pressed and may now move onto a neighbour. A selection whose actor has
// gone counts as none.
class FSelectComponent final : public FFlowComponent
{
public:
    FSelectComponent(USelectComponentData* InData, AActor* InOwner);
    ~FSelectComponent() override;

    // Makes Figure the selection, with its effect and sound; the caller has checked that none exists.
    void Select(AFigure* Figure);
    // Drops the selection with its effect and sound; nothing without one.
    void Deselect();
    bool HasSelection() const { return SelectedFigure.IsValid(); }

    TWeakObjectPtr<USelectComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    TWeakObjectPtr<AFigure> SelectedFigure;
};
