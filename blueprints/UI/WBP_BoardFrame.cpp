#include "blueprints/UI/WBP_BoardFrame.h"

#include "ui/ViewportWidgets.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/World.h"

IMPLEMENT_CLASS(UWBP_BoardFrame, "/Game/UI/WBP_BoardFrame.WBP_BoardFrame_C")
void UWBP_BoardFrame::DescribeClass(TClassBuilder<UWBP_BoardFrame>&) {}

namespace
{
// The board's cells span 1024 of the 1080 pixels of a full-height view; the frame's ring sits just
// outside them.
constexpr float BoardShare = 1024.f / 1080.f;
constexpr float RingInset = 14.f;
} // namespace

void UWBP_BoardFrame::BuildWidget()
{
    Frame = ConstructWidget<UImage>();
    Frame->SetBrushFromTexture(LoadUITexture("T_Frame"));
    Frame->SetBrushMargin(24);
    Frame->SetColorAndOpacity({0.75f, 0.62f, 1.f, 0.85f});
    // Hidden until the tile map says where the board is.
    Frame->SetVisibility(ESlateVisibility::Hidden);
    GetRootWidget()->AddChild(Frame) = At(FAnchors(0.f, 0.f), {0.f, 0.f},
                                          {1024.f + 2.f * RingInset, 1024.f + 2.f * RingInset}, {0.5f, 0.5f});
}

void UWBP_BoardFrame::InitializeTilemap(const FVector2D& PositionOnScreen)
{
    // The position is in viewport pixels and the frame's slot in design pixels. The camera fits the board
    // to the view's height, while the screen's scale also minds its width, so the frame's size follows
    // the height.
    const UGameInstance* Instance = GetWorld() != nullptr ? GetWorld()->GetGameInstance() : nullptr;
    const FIntPoint Viewport = Instance != nullptr && Instance->GetGameViewportClient() != nullptr
                                   ? Instance->GetGameViewportClient()->GetGameViewport()->GetSizeXY()
                                   : FIntPoint(1920, 1080);
    const float Scale = UViewportWidgets::GetScale(Viewport);
    const float Board = Viewport.Y > 0 ? BoardShare * Viewport.Y / Scale : 1024.f;
    Frame->GetSlot().Position = PositionOnScreen / Scale;
    Frame->GetSlot().Size = {Board + 2.f * RingInset, Board + 2.f * RingInset};
    Frame->SetVisibility(ESlateVisibility::HitTestInvisible);
}
