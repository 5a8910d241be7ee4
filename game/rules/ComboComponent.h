#pragma once

#include "core/CoreTypes.h"
#include "core/WeakObjectPtr.h"
#include "game/data/ComboSource.h"
#include "game/rules/FlowComponent.h"

#include <vector>

class AActor;
class UComboComponentData;
class UUserWidget;

// The combo of the running cascade, the combo accumulated since the last area explosion, and the
// countdown of matches before the combo rises. The combo widgets show both combos; figures follow the
// accumulated one.
class FComboComponent final : public FFlowComponent, public IComboSource
{
public:
    FComboComponent(UComboComponentData* InData, AActor* InOwner);
    ~FComboComponent() override;

    void SetCombo(int32 Value);
    // Stores the value before it is broadcast, so listeners that read it agree with what they hear.
    void SetComboAccumulated(int32 Value);
    // One match of the cascade: the countdown is spent first, then both combos rise by one up to the cap,
    // the accumulated one with its sound.
    void CountMatch();

    int32 GetAccumulatedCombo() const override { return AccumulatedCombo; }
    int32 GetMaxCombo() const override;
    FAccumulatedComboChangedEvent& GetAccumulatedComboChanged() override { return OnAccumulatedComboChanged; }

    TWeakObjectPtr<UComboComponentData> Data;
    TWeakObjectPtr<AActor> Owner;
    int32 CurrentCombo = 0;
    int32 AccumulatedCombo = 0;
    // StartComboCount at creation.
    int32 ComboCountdown = 0;
    FAccumulatedComboChangedEvent OnAccumulatedComboChanged;

private:
    // Kept between the matches, so that showing a combo allocates nothing.
    std::vector<UUserWidget*> Widgets;
};
