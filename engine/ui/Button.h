#pragma once

#include "core/MulticastDelegate.h"
#include "ui/CanvasPanel.h"

class UTexture2D;

// A pressable area: a background brush that follows the pointer (normal, hovered, pressed) under content
// laid out as on a canvas. A click is a press and a release both on the button; the press is captured, so
// releasing anywhere ends it and only a release over the button clicks.
class UButton : public UCanvasPanel
{
    DECLARE_CLASS(UButton, UCanvasPanel)
public:
    struct FStyle
    {
        UTexture2D* Texture = nullptr;
        int32 Margin = 0;
        FLinearColor Normal{1.f, 1.f, 1.f, 1.f};
        FLinearColor Hovered{1.1f, 1.1f, 1.1f, 1.f};
        FLinearColor Pressed{0.8f, 0.8f, 0.8f, 1.f};

        bool operator==(const FStyle&) const = default;
    };

    void SetStyle(const FStyle& InStyle) { SetPainted(Style, InStyle); }
    bool IsHovered() const { return bHovered; }
    bool IsPressed() const { return bPressed; }

    TMulticastDelegate<> OnClicked;

    bool NativeOnPointerDown(const FVector2D& Point) override;
    bool NativeOnPointerUp(const FVector2D& Point) override;
    void NativeOnPointerEnter() override { SetPainted(bHovered, true); }
    void NativeOnPointerLeave() override { SetPainted(bHovered, false); }

protected:
    void NativePaint(FFrameDescription& Frame) override;

private:
    FStyle Style;
    bool bHovered = false;
    bool bPressed = false;
};
