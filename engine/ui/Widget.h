#pragma once

#include "backend/FrameDescription.h"
#include "core/Class.h"
#include "ui/CanvasSlot.h"
#include "ui/SlateVisibility.h"

#include <type_traits>
#include <utility>
#include <vector>

class UUserWidget;

// The base of everything a screen is built from. A widget is laid out by its parent each frame; it keeps
// that geometry, so that the pointer events between two frames hit what the player sees. Every setter
// that changes what a widget draws tells the widgets above it (InvalidatePaint), since user widgets draw
// their last elements again until then.
class UWidget : public UObject
{
    DECLARE_CLASS(UWidget, UObject)
public:
    ESlateVisibility GetVisibility() const { return Visibility; }
    void SetVisibility(ESlateVisibility InVisibility);
    bool IsVisible() const;
    // A disabled widget is drawn dimmed and ignores the pointer's presses (it still keeps them from the
    // game below it).
    bool GetIsEnabled() const { return bIsEnabled; }
    void SetIsEnabled(bool bInIsEnabled);

    // The widget's place when it is a child of a canvas.
    const FCanvasSlot& GetSlot() const { return Slot; }
    void SetSlot(const FCanvasSlot& InSlot);
    UWidget* GetParent() const { return Parent; }

    // Lays the widget out in Allotted and appends what it shows. Hidden and collapsed widgets add nothing.
    void Paint(const FWidgetGeometry& Allotted, FFrameDescription& Frame);
    const FWidgetGeometry& GetCachedGeometry() const { return Geometry; }

    // Appends the widgets under Point, outermost first, as the pointer can hit them; false when none is.
    bool HitTest(const FVector2D& Point, std::vector<UWidget*>& Path);

    // Pointer events, deepest hit widget first; true stops them there and keeps them from the game.
    virtual bool NativeOnPointerDown(const FVector2D&) { return false; }
    virtual bool NativeOnPointerUp(const FVector2D&) { return false; }
    virtual void NativeOnPointerEnter() {}
    virtual void NativeOnPointerLeave() {}

protected:
    virtual void NativePaint(FFrameDescription&) {}
    virtual void HitTestChildren(const FVector2D&, std::vector<UWidget*>&) {}

    // What this widget draws changed: every widget above it that keeps what it drew drops that.
    void InvalidatePaint();
    // Drops what this widget keeps of its last drawing; the widgets that keep it override this.
    virtual void DropKeptPaint() {}

    // Sets a member the look depends on, and invalidates the paint only when the value changes: screens
    // set their values every frame, mostly to what they already show.
    template <class T> void SetPainted(T& Member, std::type_identity_t<T> Value)
    {
        if (!(Member == Value))
        {
            Member = std::move(Value);
            InvalidatePaint();
        }
    }

private:
    friend class UCanvasPanel;
    friend UUserWidget* CreateWidget(UObject* Owner, UClass* Class);

    ESlateVisibility Visibility = ESlateVisibility::Visible;
    bool bIsEnabled = true;
    FCanvasSlot Slot;
    UWidget* Parent = nullptr;
    FWidgetGeometry Geometry;
    bool bPainted = false;
};
