#include "ui/ViewportWidgets.h"

#include "ui/UserWidget.h"

#include <algorithm>

IMPLEMENT_CLASS(UViewportWidgets, "/Script/UMG.ViewportWidgets")
void UViewportWidgets::DescribeClass(TClassBuilder<UViewportWidgets>&) {}

float UViewportWidgets::GetScale(FIntPoint ViewportSize)
{
    if (ViewportSize.X <= 0 || ViewportSize.Y <= 0)
    {
        return 1.f;
    }
    return std::min(ViewportSize.X / DesignWidth, ViewportSize.Y / DesignHeight);
}

void UViewportWidgets::Add(UUserWidget* Widget, int32 ZOrder)
{
    if (Widget == nullptr || Widget->IsPendingKill())
    {
        return;
    }
    Remove(Widget);
    Entries.push_back({TWeakObjectPtr<UUserWidget>(Widget), ZOrder});
}

void UViewportWidgets::Remove(const UUserWidget* Widget)
{
    std::erase_if(Entries, [Widget](const FEntry& Entry) { return Entry.Widget.Get() == Widget; });
}

bool UViewportWidgets::Contains(const UUserWidget* Widget) const
{
    return std::any_of(Entries.begin(), Entries.end(),
                       [Widget](const FEntry& Entry) { return Entry.Widget.Get() == Widget; });
}

std::vector<UUserWidget*> UViewportWidgets::SortedWidgets() const
{
    std::vector<FEntry> Sorted;
    for (const FEntry& Entry : Entries)
    {
        if (Entry.Widget.IsValid())
        {
            Sorted.push_back(Entry);
        }
    }
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [](const FEntry& A, const FEntry& B) { return A.ZOrder < B.ZOrder; });
    std::vector<UUserWidget*> Widgets;
    for (const FEntry& Entry : Sorted)
    {
        Widgets.push_back(Entry.Widget.Get());
    }
    return Widgets;
}

void UViewportWidgets::Paint(FFrameDescription& Frame)
{
    std::erase_if(Entries, [](const FEntry& Entry) { return !Entry.Widget.IsValid(); });
    const FIntPoint ViewportSize = Frame.ViewportSize;
    const FWidgetGeometry Screen{{0.f, 0.f},
                                 {static_cast<float>(ViewportSize.X), static_cast<float>(ViewportSize.Y)},
                                 GetScale(ViewportSize)};
    for (UUserWidget* Widget : SortedWidgets())
    {
        Widget->Paint(Screen, Frame);
    }
}

std::vector<UWidget*> UViewportWidgets::HitPath(const FVector2D& Position) const
{
    std::vector<UWidget*> Path;
    const std::vector<UUserWidget*> Widgets = SortedWidgets();
    for (auto It = Widgets.rbegin(); It != Widgets.rend() && Path.empty(); ++It)
    {
        (*It)->HitTest(Position, Path);
    }
    return Path;
}

void UViewportWidgets::UpdateHover(const std::vector<UWidget*>& Path)
{
    for (const TWeakObjectPtr<UWidget>& Old : Hovered)
    {
        if (Old.IsValid() && std::find(Path.begin(), Path.end(), Old.Get()) == Path.end())
        {
            Old->NativeOnPointerLeave();
        }
    }
    std::vector<TWeakObjectPtr<UWidget>> Now;
    for (UWidget* Widget : Path)
    {
        const bool bWasHovered = std::any_of(Hovered.begin(), Hovered.end(),
                                             [Widget](const auto& Old) { return Old.Get() == Widget; });
        if (!bWasHovered)
        {
            Widget->NativeOnPointerEnter();
        }
        Now.emplace_back(Widget);
    }
    Hovered = std::move(Now);
}

bool UViewportWidgets::RoutePointer(EPointerAction Action, const FVector2D& Position)
{
    const std::vector<UWidget*> Path = HitPath(Position);
    UpdateHover(Path);
    if (Action == EPointerAction::Move)
    {
        return false;
    }
    if (Action == EPointerAction::Up && Captured.IsValid())
    {
        // The release of a press that a widget took is that widget's as well: the game saw no press.
        UWidget* Capturer = Captured.Get();
        Captured.Reset();
        Capturer->NativeOnPointerUp(Position);
        return true;
    }
    for (auto It = Path.rbegin(); It != Path.rend(); ++It)
    {
        const bool bHandled = Action == EPointerAction::Down ? (*It)->NativeOnPointerDown(Position)
                                                             : (*It)->NativeOnPointerUp(Position);
        if (bHandled)
        {
            if (Action == EPointerAction::Down)
            {
                Captured = *It;
            }
            return true;
        }
    }
    return false;
}
