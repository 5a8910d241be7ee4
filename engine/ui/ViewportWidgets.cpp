/*
 * Keeps the world's screens in one list sorted by z-order, which Paint walks forwards and hit
 * testing walks backwards, so the screen drawn last is asked first. A pointer event is turned into
 * a path of widgets, outermost first; the hover is brought up to date from it, and then a press or
 * release is offered along it. Hits rely on the geometry stored by the last Paint. Entries, hover
 * and capture are weak pointers, so none of them keeps a widget alive.
 */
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
    // The smaller ratio makes both sides fit: 2560 x 1080 gives min(1.33, 1) = 1, so the screen is
    // then 2560 design pixels wide.
    return std::min(ViewportSize.X / DesignWidth, ViewportSize.Y / DesignHeight);
}

void UViewportWidgets::Add(UUserWidget* Widget, int32 ZOrder)
{
    if (Widget == nullptr || Widget->IsPendingKill())
    {
        return;
    }
    // Keeps one entry per widget; adding it again with the same z-order puts it after its equals.
    Remove(Widget);
    // Kept in drawing order: after every widget of no greater z-order.
    const auto Place =
        std::upper_bound(Entries.begin(), Entries.end(), ZOrder,
                         [](int32 Order, const FEntry& Entry) { return Order < Entry.ZOrder; });
    // With z-orders 0, 5, 5, 10 listed, a new 5 goes in at index 3, before the 10.
    Entries.insert(Place, {TWeakObjectPtr<UUserWidget>(Widget), ZOrder});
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

void UViewportWidgets::Paint(FFrameDescription& Frame)
{
    // Must come before the loop below, which follows the weak pointers without checking them.
    std::erase_if(Entries, [](const FEntry& Entry) { return !Entry.Widget.IsValid(); });
    const FIntPoint ViewportSize = Frame.ViewportSize;
    const FWidgetGeometry Screen{{0.f, 0.f},
                                 {static_cast<float>(ViewportSize.X), static_cast<float>(ViewportSize.Y)},
                                 GetScale(ViewportSize)};
    for (const FEntry& Entry : Entries)
    {
        Entry.Widget->Paint(Screen, Frame);
    }
}

std::vector<UWidget*> UViewportWidgets::HitPath(const FVector2D& Position) const
{
    std::vector<UWidget*> Path;
    // Stops at the first screen with a hit, even if none of its widgets then handles the event;
    // lower screens are not asked.
    for (auto It = Entries.rbegin(); It != Entries.rend() && Path.empty(); ++It)
    {
        if (UUserWidget* Widget = It->Widget.Get())
        {
            Widget->HitTest(Position, Path);
        }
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
    // Done for presses and releases too, so a press without an earlier move still sends the enter
    // event first.
    UpdateHover(Path);
    if (Action == EPointerAction::Move)
    {
        return false;
    }
    // Checked before the path, so the capturer gets the release even when the pointer has left it.
    // If the capturer has died, the release is offered along the path instead.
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
