#include "blueprints/UI/WBP_BoardFrame.h"

#include "game/board/ScreenSpace.h"
#include "game/board/TilemapGrid.h"
#include "game/scene/Game.h"
#include "ui/ViewportWidgets.h"
#include "world/GameplayStatics.h"
#include "world/World.h"

IMPLEMENT_CLASS(UWBP_BoardFrame, "/Game/UI/WBP_BoardFrame.WBP_BoardFrame_C")
void UWBP_BoardFrame::DescribeClass(TClassBuilder<UWBP_BoardFrame>&) {}

namespace
{
// How far the ring reaches beyond the board's cells, in design pixels.
constexpr float RingInset = 14.f;

// The board grid of the level's game, or null before it is built.
const FGrid* FindBoardGrid(const UWorld* World)
{
    const FGrid* Grid = nullptr;
    if (World != nullptr)
    {
        World->ForEachActor<AGame>(
            [&Grid](AGame* Game)
            {
                if (Grid == nullptr)
                {
                    Grid = Game->GetTilemapGrid().get();
                }
            });
    }
    return Grid;
}
} // namespace

void UWBP_BoardFrame::BuildWidget()
{
    Frame = ConstructWidget<UImage>();
    Frame->SetBrushFromTexture(LoadUITexture("T_Frame"));
    Frame->SetBrushMargin(24);
    Frame->SetColorAndOpacity({0.75f, 0.62f, 1.f, 0.85f});
    // Hidden until the tile map says where the board is.
    Frame->SetVisibility(ESlateVisibility::Hidden);
    GetRootWidget()->AddChild(Frame, At(FAnchors(0.f, 0.f), {0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}));
}

void UWBP_BoardFrame::InitializeTilemap(const FVector2D& PositionOnScreen)
{
    // The ring goes around the board's cells as the camera shows them, whatever the window's shape: their
    // rectangle on screen, in viewport pixels, turned into the slot's design pixels. The tile map's centre
    // only says that the board is there; the cells' own rectangle also holds a board whose blocked cells
    // are not spread evenly around it.
    const FGrid* Grid = FindBoardGrid(GetWorld());
    const FScreenRect Unknown{PositionOnScreen, PositionOnScreen};
    const FScreenRect Board = Grid != nullptr ? GetBoardScreenRect(this, *Grid, Unknown) : Unknown;
    if (Board.Max.X <= Board.Min.X || Board.Max.Y <= Board.Min.Y)
    {
        return;
    }
    const float Scale = UViewportWidgets::GetScale(UGameplayStatics::GetViewportSize(this));
    FCanvasSlot Ring = Frame->GetSlot();
    Ring.Position = (Board.Min + Board.Max) / (2.f * Scale);
    Ring.Size = (Board.Max - Board.Min) / Scale + FVector2D(2.f * RingInset, 2.f * RingInset);
    Frame->SetSlot(Ring);
    Frame->SetVisibility(ESlateVisibility::HitTestInvisible);
}
