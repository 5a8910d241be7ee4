#pragma once

#include "ui/Widget.h"

// A panel that places each child by its canvas slot; children with a larger z-order are drawn on top and
// hit first, those with equal z-order in the order they were added.
class UCanvasPanel : public UWidget
{
    DECLARE_CLASS(UCanvasPanel, UWidget)
public:
    // Adds Child (no null) at the end, in Slot, taking it from any earlier parent.
    void AddChild(UWidget* Child, const FCanvasSlot& Slot = FCanvasSlot());
    void RemoveChild(UWidget* Child);
    const std::vector<UWidget*>& GetChildren() const { return Children; }

protected:
    void NativePaint(FFrameDescription& Frame) override;
    void HitTestChildren(const FVector2D& Point, std::vector<UWidget*>& Path) override;

private:
    // The children in drawing order, in a list kept from frame to frame so that it allocates nothing.
    const std::vector<UWidget*>& SortedChildren();

    std::vector<UWidget*> Children;
    std::vector<UWidget*> DrawingOrder;
};
