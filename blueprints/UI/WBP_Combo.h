#pragma once

#include "blueprints/UI/VantorWidget.h"
#include "game/services/ComboComponentUI.h"

// Right column: the current combo and the longest one of the match.
class UWBP_Combo : public UVantorWidget, public IComboComponentUI
{
    DECLARE_CLASS(UWBP_Combo, UVantorWidget)
public:
    void SetCombo(int32 NewCombo, int32 MaxCombo) override;
    void SetComboAccumulated(int32 NewCombo, int32 MaxCombo) override;

    const std::string& GetComboText() const { return ComboText->GetText(); }

protected:
    void BuildWidget() override;

private:
    void Show(int32 Combo, int32 MaxCombo);

    UTextBlock* ComboText = nullptr;
    UTextBlock* MaxText = nullptr;
};
