#pragma once

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"
#include "ui/UserWidget.h"

#include <string>

class IEngineLoopRequests;
class UFlowData_Match;

// The base of the game's widgets: each registers with the user-interface service of its world while it is
// constructed, so that it hears the rules from their first event, and builds its look with the helpers
// below, which give every screen the same panels, texts and buttons.
class UVantorWidget : public UUserWidget
{
    DECLARE_CLASS(UVantorWidget, UUserWidget)
protected:
    void NativeConstruct() override;
    // Builds the widget's tree; runs after the widget has registered.
    virtual void BuildWidget() {}

    // A rounded translucent panel on Parent at the given slot.
    UImage* AddPanel(UCanvasPanel& Parent, const FCanvasSlot& Slot,
                     const FLinearColor& Color = {0.06f, 0.05f, 0.16f, 0.72f});
    UTextBlock* AddText(UCanvasPanel& Parent, const FCanvasSlot& Slot, std::string Text, float Size,
                        ETextJustify Justify = ETextJustify::Left,
                        const FLinearColor& Color = FLinearColor::White());
    // A rounded button with a centred label (empty for none).
    UButton* AddButton(UCanvasPanel& Parent, const FCanvasSlot& Slot, std::string Label,
                       const FLinearColor& Color = {0.32f, 0.26f, 0.72f, 0.95f});

    // The rounded look of the game's buttons in Color, lighter under the pointer and darker pressed.
    static UButton::FStyle ButtonStyle(const FLinearColor& Color);
    static FCanvasSlot At(const FAnchors& Anchors, FVector2D Position, FVector2D Size,
                          FVector2D Alignment = {0.f, 0.f});
    // Stretched over the whole parent.
    static FCanvasSlot Fill();

    // The engine loop's requests (reload the level, quit); null when no loop runs this game.
    IEngineLoopRequests* GetEngineLoop() const;
    // A full-screen dimming layer that keeps the pointer from the game under a modal screen.
    UImage* AddBackdrop(UCanvasPanel& Parent);

    // The rules' data of the level being played, for the values shown before the rules send theirs;
    // null without game data or a match flow.
    static const UFlowData_Match* GetMatchData();
    // 12345 as "12,345".
    static std::string FormatNumber(int32 Value);
};

// A design-pixel texture of the game's user interface, or null when it does not load.
UTexture2D* LoadUITexture(const char* Name);
