/*
 * Turns a press and its release into a click and paints the background for the current state. The
 * release acts only on the flag that the press has set.
 */
#include "ui/Button.h"

#include "ui/Image.h"

IMPLEMENT_CLASS(UButton, "/Script/UMG.Button")
void UButton::DescribeClass(TClassBuilder<UButton>&) {}

bool UButton::NativeOnPointerDown(const FVector2D&)
{
    // A disabled button still takes the press but does not become pressed.
    SetPainted(bPressed, GetIsEnabled());
    return true;
}

bool UButton::NativeOnPointerUp(const FVector2D& Point)
{
    if (!bPressed)
    {
        return false;
    }
    // Cleared before the broadcast, so click handlers already see the button released.
    SetPainted(bPressed, false);
    if (GetIsEnabled() && GetCachedGeometry().Contains(Point))
    {
        OnClicked.Broadcast();
    }
    return true;
}

void UButton::NativePaint(FFrameDescription& Frame)
{
    FLinearColor Tint =
        !GetIsEnabled() ? FLinearColor(Style.Normal.R, Style.Normal.G, Style.Normal.B, Style.Normal.A * 0.4f)
        : bPressed      ? Style.Pressed
        : bHovered      ? Style.Hovered
                        : Style.Normal;
    UImage::PaintBrush(GetCachedGeometry(), Style.Texture, Style.Margin, Tint, Frame);
    Super::NativePaint(Frame);
}
