#pragma once

#include "core/CoreTypes.h"
#include "core/MathTypes.h"
#include "core/ScopedDelegateHandle.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/FlowComponent.h"

#include <memory>
#include <vector>

class AActor;
class FBooster;
class UBoosterComponentData;
class UBoosterData;
class UBoosterUINotifier;

// The boosters of the level: one runtime per booster of the data, the notifier through which the panel
// reports clicks, and which booster a click selected. A press on the idle board spends the selected one.
class FBoosterComponent final : public FFlowComponent
{
public:
    FBoosterComponent(UBoosterComponentData* InData, AActor* InOwner);
    // Ends the panel's binding and its notifier with the component, so a click that comes later reaches
    // nothing.
    ~FBoosterComponent() override;

    // Hands the panel its notifier, listens to its clicks and makes the runtimes, telling the panel each
    // booster's uses.
    void Start() override;

    // The runtime of an entry by its data's class, or none for an entry of no known kind.
    static std::shared_ptr<FBooster> CreateBooster(UBoosterData* Entry, int32 Id, AActor* Owner,
                                                   const std::weak_ptr<FFigureGrid>& InFigureGrid,
                                                   const std::weak_ptr<FGrid>& InGrid);

    // A click on the panel: selects a booster with uses left, drops the selected one when clicked again,
    // and switches to another only where the data allows it.
    void OnBoosterClicked(int32 Id);
    // Drops the selection and tells the panel; nothing without one.
    void DeselectBooster();
    // A press at Pointer while the board is idle: the selected booster, when it has a use left and finds
    // figures there, loses a use, takes them and tells the panel, and is dropped once the data or its uses
    // say so. A refused use changes nothing, the selection included.
    void UseSelectedBooster(const FVector2D& Pointer);

    TWeakObjectPtr<UBoosterComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    // Made by Start, owned by the game actor (its outer) and ended by this component. Held weakly: the
    // game actor's end frees it, which may come before the flow's.
    TWeakObjectPtr<UBoosterUINotifier> Notifier;
    // One per booster of the data of a known kind, in the data's order.
    std::vector<std::shared_ptr<FBooster>> BoosterRuntimes;
    int32 LastBoosterId = -1;
    FScopedDelegateHandle ClickHandle;
    // One of BoosterRuntimes, or none.
    FBooster* SelectedBooster = nullptr;

private:
    FBooster* FindBooster(int32 Id) const;
    void SelectBooster(FBooster& Booster);
};
