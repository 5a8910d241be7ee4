#pragma once

#include "core/WeakObjectPtr.h"
#include "ui/CanvasPanel.h"
#include "ui/WidgetPaintCache.h"
#include "world/PlayerController.h"

class UWorld;

// The base of the widget classes that content writes. A user widget builds its tree on its root canvas
// in NativeConstruct, which CreateWidget runs before it returns: whatever a widget does in its
// construction (registering with the game's services) is done before its creator goes on.
class UUserWidget : public UWidget
{
    DECLARE_CLASS(UUserWidget, UWidget)
public:
    APlayerController* GetOwningPlayer() const { return OwningPlayer.Get(); }
    UCanvasPanel* GetRootWidget() const { return Root; }

    // Shows the widget over the game; widgets with a larger z-order are drawn on top and hit first.
    void AddToViewport(int32 ZOrder = 0);
    // Takes the widget off the viewport or out of its parent panel.
    void RemoveFromParent();
    bool IsInViewport() const;

    // Makes a widget of T owned by this one, for its tree.
    template <class T> T* ConstructWidget(FName Name = NAME_None)
    {
        return NewObject<T>(this, nullptr, Name);
    }

protected:
    virtual void NativeConstruct() {}

    // Draws the elements of the last frame again while nothing in the tree changed.
    void NativePaint(FFrameDescription& Frame) override;
    void HitTestChildren(const FVector2D& Point, std::vector<UWidget*>& Path) override;
    void DropKeptPaint() override { PaintCache.Invalidate(); }

private:
    friend UUserWidget* CreateWidget(UObject* Owner, UClass* Class);

    TWeakObjectPtr<APlayerController> OwningPlayer;
    UCanvasPanel* Root = nullptr;
    FWidgetPaintCache PaintCache;
};

// Makes a widget of Class (a UUserWidget class) in the world of Owner, a player controller (which then
// owns it) or a world, and constructs it. Null, with a message, without a world or for another class.
UUserWidget* CreateWidget(UObject* Owner, UClass* Class);

template <class T> T* CreateWidget(UObject* Owner, UClass* Class = T::StaticClass())
{
    if (Class != nullptr && !Class->IsChildOf(T::StaticClass()))
    {
        return nullptr;
    }
    return static_cast<T*>(CreateWidget(Owner, Class));
}
