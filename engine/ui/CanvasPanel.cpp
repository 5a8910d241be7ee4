/*
 * Passes painting and hit testing on to child widgets by z-order. Both use one sorted list,
 * painting from its front and testing from its back, so what is painted last is tried first.
 */
#include "ui/CanvasPanel.h"

#include <algorithm>

IMPLEMENT_CLASS(UCanvasPanel, "/Script/UMG.CanvasPanel")
void UCanvasPanel::DescribeClass(TClassBuilder<UCanvasPanel>&) {}

void UCanvasPanel::AddChild(UWidget* Child, const FCanvasSlot& Slot)
{
    // Adding a child that is already here removes it first, so it moves to the end instead of
    // appearing twice.
    if (auto* OldParent = Cast<UCanvasPanel>(Child->Parent))
    {
        OldParent->RemoveChild(Child);
    }
    Child->Parent = this;
    Child->Slot = Slot;
    Children.push_back(Child);
    InvalidatePaint();
}

void UCanvasPanel::RemoveChild(UWidget* Child)
{
    if (std::erase(Children, Child) > 0)
    {
        Child->Parent = nullptr;
        InvalidatePaint();
    }
}

const std::vector<UWidget*>& UCanvasPanel::SortedChildren()
{
    DrawingOrder.clear();
    const auto ByZOrder = [](const UWidget* A, const UWidget* B) { return A->Slot.ZOrder < B->Slot.ZOrder; };
    // Each child goes after the last one of no greater z-order: a stable sort that, unlike std::stable_sort,
    // needs no buffer of its own each frame.
    for (UWidget* Child : Children)
    {
        if (!Child->IsPendingKill())
        {
            // Children A, B and C with z-orders 0, 5 and 0 come out as A, C, B: C goes behind its
            // equal A and before B.
            DrawingOrder.insert(std::upper_bound(DrawingOrder.begin(), DrawingOrder.end(), Child, ByZOrder),
                                Child);
        }
    }
    // The next call rebuilds this same list, so a loop over it must not cause another call on this
    // panel.
    return DrawingOrder;
}

void UCanvasPanel::NativePaint(FFrameDescription& Frame)
{
    for (UWidget* Child : SortedChildren())
    {
        Child->Paint(Child->Slot.Arrange(GetCachedGeometry()), Frame);
    }
}

void UCanvasPanel::HitTestChildren(const FVector2D& Point, std::vector<UWidget*>& Path)
{
    const std::vector<UWidget*>& Sorted = SortedChildren();
    for (auto It = Sorted.rbegin(); It != Sorted.rend(); ++It)
    {
        if ((*It)->HitTest(Point, Path))
        {
            return;
        }
    }
}
