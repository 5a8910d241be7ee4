#include "blueprints/UI/WBP_Combo.h"

IMPLEMENT_CLASS(UWBP_Combo, "/Game/UI/WBP_Combo.WBP_Combo_C")
void UWBP_Combo::DescribeClass(TClassBuilder<UWBP_Combo>&) {}

void UWBP_Combo::BuildWidget()
{
    UCanvasPanel& Root = *GetRootWidget();
    const FAnchors TopRight(1.f, 0.f);
    AddPanel(Root, At(TopRight, {-24.f, 300.f}, {400.f, 160.f}, {1.f, 0.f}));
    AddText(Root, At(TopRight, {-372.f, 316.f}, {340.f, 36.f}, {0.f, 0.f}), "COMBO", 26.f, ETextJustify::Left,
            {0.7f, 0.72f, 0.95f, 1.f});
    ComboText = AddText(Root, At(TopRight, {-372.f, 356.f}, {200.f, 80.f}), "", 64.f, ETextJustify::Left,
                        {1.f, 0.55f, 0.85f, 1.f});
    MaxText = AddText(Root, At(TopRight, {-52.f, 380.f}, {160.f, 40.f}, {1.f, 0.f}), "", 24.f,
                      ETextJustify::Right, {0.7f, 0.72f, 0.95f, 1.f});
    // The combo rule sends its cap with its first value, at the first swap or match; until then the cap
    // is unknown and stays blank rather than reading "max x0".
    ComboText->SetText("x0");
}

void UWBP_Combo::Show(int32 Combo, int32 MaxCombo)
{
    ComboText->SetText("x" + FormatNumber(Combo));
    // The second number is the combo's cap, which the accumulated combo climbs toward, not a record.
    MaxText->SetText("max x" + FormatNumber(MaxCombo));
}

void UWBP_Combo::SetCombo(int32 NewCombo, int32 MaxCombo)
{
    Show(NewCombo, MaxCombo);
}

void UWBP_Combo::SetComboAccumulated(int32 NewCombo, int32 MaxCombo)
{
    Show(NewCombo, MaxCombo);
}
