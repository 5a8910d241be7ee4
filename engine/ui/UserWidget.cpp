/*
 * Makes user widgets and ties them to a world, a player and the viewport. CreateWidget builds the
 * widget with its root canvas, and AddToViewport hands it to the world's viewport subsystem, which
 * paints it and asks it for hits. Painting first tries to replay the kept elements and walks the
 * tree only when that fails, then records the result.
 */
#include "ui/UserWidget.h"

#include "core/Log.h"
#include "ui/ViewportWidgets.h"
#include "world/PlayerController.h"
#include "world/World.h"

IMPLEMENT_CLASS(UUserWidget, "/Script/UMG.UserWidget")
void UUserWidget::DescribeClass(TClassBuilder<UUserWidget>&) {}

UUserWidget* CreateWidget(UObject* Owner, UClass* Class)
{
    UWorld* World = Owner != nullptr && !Owner->IsPendingKill() ? Owner->GetWorld() : nullptr;
    if (World == nullptr)
    {
        LogWarning("UI", "a widget of {} needs a world to be made in", Class ? Class->GetName() : "no class");
        return nullptr;
    }
    if (Class == nullptr || !Class->IsChildOf(UUserWidget::StaticClass()))
    {
        LogWarning("UI", "{} is not a user widget class", Class ? Class->GetName() : "no class");
        return nullptr;
    }
    // The world is the outer even when a player controller is passed; the controller is held only
    // weakly, and stays null when Owner is a world.
    auto* Widget = static_cast<UUserWidget*>(NewObject(World, Class));
    if (Widget == nullptr)
    {
        return nullptr;
    }
    Widget->OwningPlayer = Cast<APlayerController>(Owner);
    Widget->Root = Widget->ConstructWidget<UCanvasPanel>("Root");
    // The root tells the widget of its changes like any other parent's child.
    Widget->Root->Parent = Widget;
    FCanvasSlot Whole;
    Whole.Anchors = FAnchors(0.f, 0.f, 1.f, 1.f);
    Whole.Size = {0.f, 0.f};
    Widget->Root->SetSlot(Whole);
    // If the root were Visible, it would join the hit path at every point it covers; this way only
    // its children do.
    Widget->Root->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
    // Runs last, because overrides build on the root and may ask for the owning player.
    Widget->NativeConstruct();
    return Widget;
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
    if (UViewportWidgets* Viewport = GetWorld() ? GetWorld()->GetSubsystem<UViewportWidgets>() : nullptr)
    {
        Viewport->Add(this, ZOrder);
    }
}

void UUserWidget::RemoveFromParent()
{
    if (auto* Panel = Cast<UCanvasPanel>(GetParent()))
    {
        Panel->RemoveChild(this);
    }
    if (UViewportWidgets* Viewport = GetWorld() ? GetWorld()->GetSubsystem<UViewportWidgets>() : nullptr)
    {
        Viewport->Remove(this);
    }
}

bool UUserWidget::IsInViewport() const
{
    const UViewportWidgets* Viewport = GetWorld() ? GetWorld()->GetSubsystem<UViewportWidgets>() : nullptr;
    return Viewport != nullptr && Viewport->Contains(this);
}

void UUserWidget::NativePaint(FFrameDescription& Frame)
{
    // The widgets of the tree keep the geometry of their last painting for the pointer; a replay draws
    // them where they were.
    if (PaintCache.Replay(GetCachedGeometry(), Frame))
    {
        return;
    }
    // The frame's list is shared: with 40 elements already in it and 5 drawn here, Record keeps
    // indices 40 to 44, nested user widgets included.
    const size_t Begin = Frame.Widgets.size();
    Root->Paint(Root->GetSlot().Arrange(GetCachedGeometry()), Frame);
    PaintCache.Record(GetCachedGeometry(), Frame, Begin);
}

void UUserWidget::HitTestChildren(const FVector2D& Point, std::vector<UWidget*>& Path)
{
    Root->HitTest(Point, Path);
}
