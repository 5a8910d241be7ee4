#pragma once

#include "blueprints/UI/VantorWidget.h"
#include "game/services/BoosterComponentUI.h"

#include <vector>

class UBoosterUINotifier;

// Left column, bottom: one button per booster of the level, with its picture and its uses left. A click
// goes to the booster rule through the notifier it handed over; the selected booster is lit.
class UWBP_Boosters : public UVantorWidget, public IBoosterComponentUI
{
    DECLARE_CLASS(UWBP_Boosters, UVantorWidget)
public:
    void InitBooster(int32 Id, int32 Num) override;
    void InitUINotifier(UBoosterUINotifier* Notifier) override;
    void NotifyBoosterSelect(int32 Id) override;
    void NotifyBoosterDeselect(int32 Id) override;
    void NotifyBoosterUsed(int32 Id, int32 NumLeft) override;

    // Null for an Id the panel does not show.
    UButton* GetBoosterButton(int32 Id) const;
    std::string GetCountText(int32 Id) const;

protected:
    void BuildWidget() override;

private:
    struct FSlot
    {
        UButton* Button = nullptr;
        UTextBlock* Count = nullptr;
    };

    void SetSelected(int32 Id, bool bSelected);
    void OnBoosterButtonClicked(int32 Id);

    std::vector<FSlot> Slots;
    TWeakObjectPtr<UBoosterUINotifier> Notifier;
};
