/*
 * Builds a button for each of the first two boosters in the match data and keeps them in Slots,
 * where a booster's place is also its Id. A click leaves through Notifier and changes nothing
 * here. The look changes only when the Notify methods are called with an Id, and an Id without a
 * slot is ignored.
 */
#include "blueprints/UI/WBP_Boosters.h"

#include "game/data/BoosterComponentData.h"
#include "game/data/BoosterData.h"
#include "game/data/BoosterUINotifier.h"
#include "game/data/FlowData_Match.h"

IMPLEMENT_CLASS(UWBP_Boosters, "/Game/UI/WBP_Boosters.WBP_Boosters_C")
void UWBP_Boosters::DescribeClass(TClassBuilder<UWBP_Boosters>&) {}

namespace
{
const FLinearColor ButtonColor{0.22f, 0.2f, 0.45f, 0.9f};
const FLinearColor SelectedColor{0.95f, 0.72f, 0.2f, 0.95f};
constexpr float ButtonSize = 168.f;
} // namespace

void UWBP_Boosters::BuildWidget()
{
    UCanvasPanel& Root = *GetRootWidget();
    const FAnchors BottomLeft(0.f, 1.f);
    AddPanel(Root, At(BottomLeft, {24.f, -24.f}, {400.f, 270.f}, {0.f, 1.f}));
    AddText(Root, At(BottomLeft, {52.f, -254.f}, {340.f, 36.f}), "BOOSTERS", 26.f, ETextJustify::Left,
            {0.7f, 0.72f, 0.95f, 1.f});
    const UFlowData_Match* Match = GetMatchData();
    const UBoosterComponentData* Data = Match != nullptr ? Match->GetBoosterData() : nullptr;
    // Without booster data the panel keeps its title and Slots stays empty, so later calls by Id
    // find no button and do nothing.
    if (Data == nullptr)
    {
        return;
    }
    // The booster rule numbers the boosters by their place in the data, from 0, and so does the panel.
    for (size_t Index = 0; Index < Data->GetBoosters().size() && Index < 2; ++Index)
    {
        const UBoosterData* Booster = Data->GetBoosters()[Index];
        const int32 Id = static_cast<int32>(Index);
        FSlot Slot;
        // The buttons stand side by side: the first starts at x 52, the second at 52 + 168 + 16 =
        // 236.
        Slot.Button = AddButton(
            Root,
            At(BottomLeft, {52.f + Index * (ButtonSize + 16.f), -44.f}, {ButtonSize, ButtonSize}, {0.f, 1.f}),
            "", ButtonColor);
        auto* Picture = ConstructWidget<UImage>();
        Picture->SetBrushFromTexture(Booster != nullptr ? Booster->GetTexture().LoadSynchronous() : nullptr);
        // The picture lets the pointer through, so that a click on it reaches the button beneath.
        Picture->SetVisibility(ESlateVisibility::HitTestInvisible);
        Slot.Button->AddChild(Picture, At(FAnchors(0.5f, 0.5f), {0.f, -6.f}, {128.f, 128.f}, {0.5f, 0.5f}));
        Slot.Count = AddText(*Slot.Button, At(FAnchors(1.f, 1.f), {-14.f, -8.f}, {80.f, 40.f}, {1.f, 1.f}),
                             "", 30.f, ETextJustify::Right);
        // Id is captured by value, because the handler runs long after the loop has ended.
        Slot.Button->OnClicked.AddWeakLambda(this, [this, Id] { OnBoosterButtonClicked(Id); });
        // The slot must be stored before InitBooster, which finds the button and its count through
        // Slots.
        Slots.push_back(Slot);
        // A null booster still takes its slot, so the Ids after it keep matching the data; it
        // shows "x0" and is disabled.
        InitBooster(Id, Booster != nullptr ? Booster->GetNumDefault() : 0);
    }
}

UButton* UWBP_Boosters::GetBoosterButton(int32 Id) const
{
    return Id >= 0 && Id < static_cast<int32>(Slots.size()) ? Slots[Id].Button : nullptr;
}

std::string UWBP_Boosters::GetCountText(int32 Id) const
{
    return Id >= 0 && Id < static_cast<int32>(Slots.size()) ? Slots[Id].Count->GetText() : std::string();
}

void UWBP_Boosters::OnBoosterButtonClicked(int32 Id)
{
    // The notifier is held weakly: a click before it is handed over, or after it is gone, does
    // nothing.
    if (Notifier.IsValid())
    {
        Notifier->NotifyBoosterClicked(Id);
    }
}

void UWBP_Boosters::InitBooster(int32 Id, int32 Num)
{
    NotifyBoosterUsed(Id, Num);
}

void UWBP_Boosters::InitUINotifier(UBoosterUINotifier* InNotifier)
{
    Notifier = InNotifier;
}

void UWBP_Boosters::SetSelected(int32 Id, bool bSelected)
{
    if (UButton* Button = GetBoosterButton(Id))
    {
        Button->SetStyle(ButtonStyle(bSelected ? SelectedColor : ButtonColor));
    }
}

void UWBP_Boosters::NotifyBoosterSelect(int32 Id)
{
    SetSelected(Id, true);
}

void UWBP_Boosters::NotifyBoosterDeselect(int32 Id)
{
    SetSelected(Id, false);
}

void UWBP_Boosters::NotifyBoosterUsed(int32 Id, int32 NumLeft)
{
    if (UButton* Button = GetBoosterButton(Id))
    {
        // A button was found, so Id is a valid index into Slots.
        Slots[Id].Count->SetText("x" + FormatNumber(NumLeft));
        Button->SetIsEnabled(NumLeft > 0);
    }
}
