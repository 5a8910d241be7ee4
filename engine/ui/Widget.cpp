#include "ui/Widget.h"

IMPLEMENT_CLASS(UWidget, "/Script/UMG.Widget")
void UWidget::DescribeClass(TClassBuilder<UWidget>&) {}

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
