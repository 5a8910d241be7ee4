#include "ui/CanvasPanel.h"

#include <algorithm>

IMPLEMENT_CLASS(UCanvasPanel, "/Script/UMG.CanvasPanel")
void UCanvasPanel::DescribeClass(TClassBuilder<UCanvasPanel>&) {}

FCanvasSlot& UCanvasPanel::AddChild(UWidget* Child)
{
    if (auto* OldParent = Cast<UCanvasPanel>(Child->Parent))
    {
        OldParent->RemoveChild(Child);
    }
    Child->Parent = this;
    Children.push_back(Child);
    return Child->Slot;
}

void UCanvasPanel::RemoveChild(UWidget* Child)
{
    if (std::erase(Children, Child) > 0)
    {
        Child->Parent = nullptr;
    }
}

std::vector<UWidget*> UCanvasPanel::SortedChildren() const
{
    std::vector<UWidget*> Sorted;
    for (UWidget* Child : Children)
    {
        if (!Child->IsPendingKill())
        {
            Sorted.push_back(Child);
        }
    }
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [](const UWidget* A, const UWidget* B) { return A->Slot.ZOrder < B->Slot.ZOrder; });
    return Sorted;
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
    const std::vector<UWidget*> Sorted = SortedChildren();
    for (auto It = Sorted.rbegin(); It != Sorted.rend(); ++It)
    {
        if ((*It)->HitTest(Point, Path))
        {
            return;
        }
    }
}
