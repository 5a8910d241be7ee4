/*
 * Gives the game's widgets their common start and the parts they are built from. NativeConstruct
 * registers the widget with the UI service and then calls BuildWidget, where a widget can put its
 * content together. The Add helpers construct a child, style it, place it in the given parent by a
 * canvas slot and return it for further changes; At and Fill make those slots. The remaining
 * methods look up match data and the engine loop, either of which may be null, and format numbers
 * for display.
 */
#include "blueprints/UI/VantorWidget.h"

#include "assets/SoftObjectPtr.h"
#include "assets/Texture2D.h"
#include "game/data/FlowData_Match.h"
#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/services/UISubsystem.h"
#include "world/GameInstance.h"
#include "world/World.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_CLASS(UVantorWidget, "/Game/UI/VantorWidget.VantorWidget_C")
void UVantorWidget::DescribeClass(TClassBuilder<UVantorWidget>&) {}

namespace
{
// The corners of the panel texture, in its pixels.
constexpr int32 PanelMargin = 20;
} // namespace

UTexture2D* LoadUITexture(const char* Name)
{
    // The path names the asset once, as in /Game/Textures/UI/T_Panel, and the load finishes before
    // this returns.
    return TSoftObjectPtr<UTexture2D>(std::string("/Game/Textures/UI/") + Name).LoadSynchronous();
}

void UVantorWidget::NativeConstruct()
{
    // Registration is skipped when there is no UI service; the widget is still built.
    if (UUISubsystem* Service = GetUISubsystem(this))
    {
        Service->RegisterWidget(this);
    }
    // The widget covers the screen; only what it shows takes the pointer.
    SetVisibility(ESlateVisibility::SelfHitTestInvisible);
    BuildWidget();
}

FCanvasSlot UVantorWidget::At(const FAnchors& Anchors, FVector2D Position, FVector2D Size,
                              FVector2D Alignment)
{
    FCanvasSlot Slot;
    Slot.Anchors = Anchors;
    Slot.Position = Position;
    Slot.Size = Size;
    Slot.Alignment = Alignment;
    return Slot;
}

FCanvasSlot UVantorWidget::Fill()
{
    // Anchors from corner to corner with no offset or size of their own make the child cover its
    // whole parent.
    return At(FAnchors(0.f, 0.f, 1.f, 1.f), {0.f, 0.f}, {0.f, 0.f});
}

UButton::FStyle UVantorWidget::ButtonStyle(const FLinearColor& Color)
{
    UButton::FStyle Style;
    Style.Texture = LoadUITexture("T_Panel");
    Style.Margin = PanelMargin;
    Style.Normal = Color;
    // Hovering brightens by 1.3 and caps each channel at 1, so 0.9 becomes 1 rather than 1.17.
    // Pressing darkens by 0.7, which needs no cap. Alpha stays the same in all three states.
    Style.Hovered = {std::min(Color.R * 1.3f, 1.f), std::min(Color.G * 1.3f, 1.f),
                     std::min(Color.B * 1.3f, 1.f), Color.A};
    Style.Pressed = {Color.R * 0.7f, Color.G * 0.7f, Color.B * 0.7f, Color.A};
    return Style;
}

UImage* UVantorWidget::AddPanel(UCanvasPanel& Parent, const FCanvasSlot& Slot, const FLinearColor& Color)
{
    auto* Panel = ConstructWidget<UImage>();
    Panel->SetBrushFromTexture(LoadUITexture("T_Panel"));
    // The same margin as in ButtonStyle, because both draw the same texture and its corners must
    // match.
    Panel->SetBrushMargin(PanelMargin);
    Panel->SetColorAndOpacity(Color);
    Parent.AddChild(Panel, Slot);
    return Panel;
}

UTextBlock* UVantorWidget::AddText(UCanvasPanel& Parent, const FCanvasSlot& Slot, std::string Text,
                                   float Size, ETextJustify Justify, const FLinearColor& Color)
{
    auto* Block = ConstructWidget<UTextBlock>();
    Block->SetText(std::move(Text));
    Block->SetFontSize(Size);
    Block->SetJustification(Justify);
    Block->SetColorAndOpacity(Color);
    Block->SetShadow(true);
    // Texts never take the pointer from the buttons they sit on.
    Block->SetVisibility(ESlateVisibility::HitTestInvisible);
    Parent.AddChild(Block, Slot);
    return Block;
}

UButton* UVantorWidget::AddButton(UCanvasPanel& Parent, const FCanvasSlot& Slot, std::string Label,
                                  const FLinearColor& Color)
{
    auto* Button = ConstructWidget<UButton>();
    Button->SetStyle(ButtonStyle(Color));
    Parent.AddChild(Button, Slot);
    // The button is itself the label's parent, and the label fills it, centred. An empty label
    // adds no text block, leaving the button free for other content.
    if (!Label.empty())
    {
        AddText(*Button, Fill(), std::move(Label), 30.f, ETextJustify::Center);
    }
    return Button;
}

const UFlowData_Match* UVantorWidget::GetMatchData()
{
    const UGameData* Data = GetGameData();
    // Null also when the game's flow data is of another kind than a match, so callers have to
    // check the result.
    return Data != nullptr ? Cast<UFlowData_Match>(Data->GetFlowData()) : nullptr;
}

std::string UVantorWidget::FormatNumber(int32 Value)
{
    // Through int64, so that the most negative int32 has a magnitude.
    const std::string Digits = std::to_string(std::llabs(static_cast<long long>(Value)));
    std::string Grouped;
    for (size_t Index = 0; Index < Digits.size(); ++Index)
    {
        // A comma goes in wherever the digits still to come are a multiple of three. For 1234567
        // that is before index 1, with six left, and index 4, with three left: 1,234,567. The
        // check on Index keeps 123 from starting with a comma.
        if (Index > 0 && (Digits.size() - Index) % 3 == 0)
        {
            Grouped += ',';
        }
        Grouped += Digits[Index];
    }
    // The sign is added after grouping, so it never counts as a digit: -123 stays -123.
    return Value < 0 ? "-" + Grouped : Grouped;
}

IEngineLoopRequests* UVantorWidget::GetEngineLoop() const
{
    // The loop is reached through the world and its game instance; a gap at either step gives null
    // instead of a crash.
    const UWorld* World = GetWorld();
    const UGameInstance* Instance = World != nullptr ? World->GetGameInstance() : nullptr;
    return Instance != nullptr ? Instance->GetEngineLoop() : nullptr;
}

UImage* UVantorWidget::AddBackdrop(UCanvasPanel& Parent)
{
    auto* Backdrop = ConstructWidget<UImage>();
    Backdrop->SetColorAndOpacity({0.f, 0.f, 0.03f, 0.62f});
    // The backdrop takes the pointer over its whole area, so that clicks beside a dialog do not
    // reach what lies behind it.
    Backdrop->SetConsumesPointer(true);
    Parent.AddChild(Backdrop, Fill());
    return Backdrop;
}
