#include "ui/Widget.h"

IMPLEMENT_CLASS(UWidget, "/Script/UMG.Widget")
void UWidget::DescribeClass(TClassBuilder<UWidget>&) {}

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
    SetPainted(Visibility, InVisibility);
}

void UWidget::SetIsEnabled(bool bInIsEnabled)
{
    SetPainted(bIsEnabled, bInIsEnabled);
}

void UWidget::SetSlot(const FCanvasSlot& InSlot)
{
    SetPainted(Slot, InSlot);
}

void UWidget::InvalidatePaint()
{
    // All the way up: a user widget's kept elements hold those of the user widgets inside it.
    for (UWidget* Widget = this; Widget != nullptr; Widget = Widget->Parent)
    {
        Widget->DropKeptPaint();
    }
}

bool UWidget::IsVisible() const
{
    return Visibility != ESlateVisibility::Hidden && Visibility != ESlateVisibility::Collapsed;
}

void UWidget::Paint(const FWidgetGeometry& Allotted, FFrameDescription& Frame)
{
    Geometry = Allotted;
    bPainted = IsVisible();
    if (bPainted)
    {
        NativePaint(Frame);
    }
}

bool UWidget::HitTest(const FVector2D& Point, std::vector<UWidget*>& Path)
{
    // A widget that was not drawn last frame is not where the player could have seen it.
    if (!bPainted || !IsVisible() || Visibility == ESlateVisibility::HitTestInvisible ||
        !Geometry.Contains(Point))
    {
        return false;
    }
    const size_t Before = Path.size();
    if (Visibility == ESlateVisibility::Visible)
    {
        Path.push_back(this);
    }
    HitTestChildren(Point, Path);
    return Path.size() > Before;
}
