#include "blueprints/UI/WBP_BoardFrame.h"

#include "ui/ViewportWidgets.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/World.h"

IMPLEMENT_CLASS(UWBP_BoardFrame, "/Game/UI/WBP_BoardFrame.WBP_BoardFrame_C")
void UWBP_BoardFrame::DescribeClass(TClassBuilder<UWBP_BoardFrame>&) {}

namespace
{
// The board's cells span 1024 design pixels each way; the frame's ring sits just outside them.
constexpr float FrameSize = 1024.f + 2.f * 14.f;
} // namespace

void UWBP_BoardFrame::BuildWidget()
{
    Frame = ConstructWidget<UImage>();
    Frame->SetBrushFromTexture(LoadUITexture("T_Frame"));
    Frame->SetBrushMargin(24);
    Frame->SetColorAndOpacity({0.75f, 0.62f, 1.f, 0.85f});
    // Hidden until the tile map says where the board is.
    Frame->SetVisibility(ESlateVisibility::Hidden);
    GetRootWidget()->AddChild(Frame) =
        At(FAnchors(0.f, 0.f), {0.f, 0.f}, {FrameSize, FrameSize}, {0.5f, 0.5f});
}

void UWBP_BoardFrame::InitializeTilemap(const FVector2D& PositionOnScreen)
{
    // The position is in viewport pixels; the frame's slot is in design pixels.
    const UGameInstance* Instance = GetWorld() != nullptr ? GetWorld()->GetGameInstance() : nullptr;
    const float Scale =
        Instance != nullptr && Instance->GetGameViewportClient() != nullptr
            ? UViewportWidgets::GetScale(Instance->GetGameViewportClient()->GetGameViewport()->GetSizeXY())
            : 1.f;
    Frame->GetSlot().Position = PositionOnScreen / Scale;
    Frame->SetVisibility(ESlateVisibility::HitTestInvisible);
}
