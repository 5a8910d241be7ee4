#pragma once

#include "backend/FrameDescription.h"
#include "core/WeakObjectPtr.h"
#include "world/WorldSubsystem.h"

#include <vector>

class UUserWidget;
class UWidget;

// The screens the world shows over the game, and where the pointer goes first. Screens are laid out for a
// design of 1920 x 1080 pixels and scaled as a whole so that it fits the viewport; the design's longer
// side then stretches to the viewport's shape.
class UViewportWidgets : public UWorldSubsystem
{
    DECLARE_CLASS(UViewportWidgets, UWorldSubsystem)
public:
    enum class EPointerAction
    {
        Move,
        Down,
        Up,
    };

    static constexpr float DesignWidth = 1920.f;
    static constexpr float DesignHeight = 1080.f;
    // Viewport pixels per design pixel.
    static float GetScale(FIntPoint ViewportSize);

    // Adding a widget again moves it to ZOrder.
    void Add(UUserWidget* Widget, int32 ZOrder);
    void Remove(const UUserWidget* Widget);
    bool Contains(const UUserWidget* Widget) const;

    // Lays the widgets out over the frame's whole viewport, lowest z-order first (equal ones in the order
    // they were added), and appends what they show.
    void Paint(FFrameDescription& Frame);

    // Offers a pointer event at Position (viewport pixels) to the widgets as they were last laid out: the
    // top-most hit widget first, then its parents. A press that a widget takes captures the pointer for
    // it until the release. True when a widget handled the event; the game then does not see it. Moves
    // only follow the hover and are never handled.
    bool RoutePointer(EPointerAction Action, const FVector2D& Position);

private:
    struct FEntry
    {
        TWeakObjectPtr<UUserWidget> Widget;
        int32 ZOrder;
    };

    std::vector<UWidget*> HitPath(const FVector2D& Position) const;
    void UpdateHover(const std::vector<UWidget*>& Path);

    // In drawing order.
    std::vector<FEntry> Entries;
    TWeakObjectPtr<UWidget> Captured;
    std::vector<TWeakObjectPtr<UWidget>> Hovered;
};
