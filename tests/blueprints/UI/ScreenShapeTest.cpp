/*
 * Plays the project's own level in five window shapes and checks where the board, its ring, the
 * background and the corner widgets end up on screen. SetUp opens the window, draws a frame, sets
 * the wanted size and draws another, so the test body reads the geometry of the second frame.
 * Board and picture positions come from projecting actors to the screen, widget positions from
 * their last drawn geometry, and both are compared in viewport pixels. Distances given in design
 * pixels are first multiplied by the viewport's widget scale.
 */
#include "backend/HeadlessBackend.h"
#include "blueprints/UI/WBP_BoardFrame.h"
#include "blueprints/UI/WBP_Boosters.h"
#include "blueprints/UI/WBP_Countdown.h"
#include "blueprints/UI/WBP_PauseMenu.h"
#include "blueprints/UI/WBP_Score.h"
#include "core/Log.h"
#include "game/board/ScreenSpace.h"
#include "game/board/TilemapGrid.h"
#include "game/framework/Background.h"
#include "game/scene/Game.h"
#include "game/services/UISystem.h"
#include "runtime/Engine.h"
#include "support/ScopedSaveFolder.h"
#include "ui/ViewportWidgets.h"
#include "world/GameUserSettings.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
struct FShape
{
    // Becomes part of the test's name, so it must be unique among the shapes and hold only letters
    // and digits.
    const char* Name;
    FIntPoint Size;
};

// The project's own level played in windows of every common shape: opened at the size, or opened at
// 16:9 and then resized to it, as a player drags the window's edge.
class ScreenShapeTest : public testing::TestWithParam<std::tuple<FShape, bool>>
{
protected:
    void SetUp() override
    {
        const auto& [Shape, bResized] = GetParam();
        const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
        // A resized run always opens at 1920x1080, whatever its shape, and takes its own size
        // after the first frame.
        auto Owned =
            std::make_unique<FHeadlessBackend>(1.f / 64.f, bResized ? FIntPoint(1920, 1080) : Shape.Size);
        FHeadlessBackend* Headless = Owned.get();
        Engine = std::make_unique<FEngine>(std::move(Owned),
                                           FEngineSetup{Project / "content", Project / "config"});
        ASSERT_TRUE(Engine->Start()) << Log.Joined();
        Engine->Tick();
        // An opened window already has this size, so for it the call changes nothing and both
        // kinds of run go through the same steps and the same two frames.
        Headless->SetViewportSize(Shape.Size);
        Engine->Tick();
        Engine->GetWorld()->ForEachActor<AGame>([this](AGame* Found) { Game = Found; });
        ASSERT_NE(Game, nullptr);
    }
    void TearDown() override { Engine->Stop(); }

    template <class T> T* Find() const
    {
        for (UWidget* Child : Game->GetUISystem()->GetRootWidget()->GetRootWidget()->GetChildren())
        {
            if (auto* Found = Cast<T>(Child))
            {
                return Found;
            }
        }
        return nullptr;
    }
    // The backdrop panel a widget builds first, as it was last drawn.
    template <class T> FWidgetGeometry PanelOf() const
    {
        // Relies on the widget being on screen with its panel as first child, and returns a copy
        // of the geometry.
        return Find<T>()->GetRootWidget()->GetChildren().front()->GetCachedGeometry();
    }

    // Outlives the engine, which is declared later and so destroyed first.
    FScopedSaveFolder SaveFolder;
    FLogCapture Log;
    std::unique_ptr<FEngine> Engine;
    // Belongs to the engine's world, so it is good until TearDown stops the engine.
    AGame* Game = nullptr;
};

TEST_P(ScreenShapeTest, TheBoardStaysWholeInsideItsRingAndTheWidgetsKeepTheirCorners)
{
    const FIntPoint Size = std::get<0>(GetParam()).Size;
    const FVector2D Viewport(static_cast<float>(Size.X), static_cast<float>(Size.Y));
    EXPECT_EQ(UGameUserSettings::GetGameUserSettings()->GetScreenResolution(), Size)
        << "the resolution follows the viewport";

    // The whole board is on screen, centred, and as large as the window's shorter side allows.
    const FScreenRect Board = GetBoardScreenRect(Game, *Game->GetTilemapGrid(), {});
    EXPECT_GE(Board.Min.X, 0.f);
    EXPECT_GE(Board.Min.Y, 0.f);
    EXPECT_LE(Board.Max.X, Viewport.X);
    EXPECT_LE(Board.Max.Y, Viewport.Y);
    EXPECT_NEAR((Board.Min.X + Board.Max.X) / 2.f, Viewport.X / 2.f, 1.f);
    EXPECT_NEAR((Board.Min.Y + Board.Max.Y) / 2.f, Viewport.Y / 2.f, 1.f);
    // At 1024x768 the board must be taller than 691.2 pixels, and at 1080x1920, where the width is
    // the shorter side, taller than 972.
    EXPECT_GT(Board.Max.Y - Board.Min.Y, 0.9f * std::min(Viewport.X, Viewport.Y));

    // The ring lies just outside the board's cells on every side.
    const float Scale = UViewportWidgets::GetScale(Size);
    const UImage* Ring = Find<UWBP_BoardFrame>()->GetFrame();
    ASSERT_TRUE(Ring->IsVisible());
    const FWidgetGeometry& Placed = Ring->GetCachedGeometry();
    const FVector2D RingMax = Placed.Position + Placed.Size;
    // The gaps at the left, top, right and bottom, each taken so that it is positive when the ring
    // lies outside the board.
    for (const float Outside : {Board.Min.X - Placed.Position.X, Board.Min.Y - Placed.Position.Y,
                                RingMax.X - Board.Max.X, RingMax.Y - Board.Max.Y})
    {
        EXPECT_GE(Outside, 0.f);
        // Up to 16 design pixels, plus one screen pixel for rounding: at a scale of 1 a gap of 17
        // still passes.
        EXPECT_LE(Outside, 16.f * Scale + 1.f);
    }

    // The picture behind the board covers the whole window.
    ABackground* Background = nullptr;
    Engine->GetWorld()->ForEachActor<ABackground>([&](ABackground* Found) { Background = Found; });
    const FScreenRect Picture = GetActorScreenRect(Background, {});
    // The picture may reach past the window, as its proportions need not match, so these are
    // bounds and not equalities.
    EXPECT_LE(Picture.Min.X, 0.f);
    EXPECT_LE(Picture.Min.Y, 0.f);
    EXPECT_GE(Picture.Max.X, Viewport.X);
    EXPECT_GE(Picture.Max.Y, Viewport.Y);

    // Each corner widget keeps its margin of 24 design pixels from its corner.
    const float Margin = 24.f * Scale;
    const FWidgetGeometry Score = PanelOf<UWBP_Score>();
    EXPECT_NEAR(Score.Position.X, Margin, 1.f);
    EXPECT_NEAR(Score.Position.Y, Margin, 1.f);
    const FWidgetGeometry Boosters = PanelOf<UWBP_Boosters>();
    EXPECT_NEAR(Boosters.Position.X, Margin, 1.f);
    // This panel sits at the bottom left, so its lower edge is measured, which is its position
    // plus its height.
    EXPECT_NEAR(Boosters.Position.Y + Boosters.Size.Y, Viewport.Y - Margin, 1.f);
    const FWidgetGeometry& Pause = Find<UWBP_PauseMenu>()->GetPauseButton()->GetCachedGeometry();
    // The right edge is measured here: in a window 1920 wide at a scale of 1 it lies at 1896.
    EXPECT_NEAR(Pause.Position.X + Pause.Size.X, Viewport.X - Margin, 1.f);
    EXPECT_NEAR(Pause.Position.Y, Margin, 1.f);
    const FWidgetGeometry Countdown = PanelOf<UWBP_Countdown>();
    EXPECT_NEAR(Countdown.Position.X + Countdown.Size.X, Viewport.X - Margin, 1.f);
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

// Five shapes, each opened and resized, make ten tests with names such as Portrait9x16Resized.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenShapeTest,
    testing::Combine(testing::Values(FShape{"Wide16x9", {1920, 1080}}, FShape{"Standard4x3", {1024, 768}},
                                     FShape{"Wide16x10", {1280, 800}}, FShape{"Ultrawide21x9", {2560, 1080}},
                                     FShape{"Portrait9x16", {1080, 1920}}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<FShape, bool>>& Info)
    { return std::string(std::get<0>(Info.param).Name) + (std::get<1>(Info.param) ? "Resized" : "Opened"); });
} // namespace
