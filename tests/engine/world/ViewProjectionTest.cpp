#include "WorldTestSupport.h"

#include "world/ViewProjection.h"

namespace
{
// The board's camera: at the board centre, looking along -Y, 1920 units across a full-HD viewport.
FMinimalViewInfo BoardView()
{
    FMinimalViewInfo View;
    View.Location = FVector(0.f, 7000.f, 0.f);
    View.Rotation = FRotator(0.f, -90.f, 0.f);
    View.OrthoWidth = 1920.f;
    View.bConstrainAspectRatio = false;
    View.ProjectionMode = ECameraProjectionMode::Orthographic;
    return View;
}

void ExpectNear(const FVector2D& Actual, const FVector2D& Expected, float Tolerance = 1e-3f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << Actual;
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << Actual;
}
} // namespace

TEST(ViewProjectionTest, BoardCameraMapsWorldUnitsToPixels)
{
    const auto Projection = FViewProjection::Make(BoardView(), FIntPoint(1920, 1080));
    ASSERT_TRUE(Projection);
    // Depth does not move a point on screen; world X runs right and world Z up. An axis-aligned camera
    // maps whole units to whole pixels exactly.
    for (float Depth : {-7000.f, 0.f, 4000.f, 6999.f, 20000.f})
    {
        EXPECT_EQ(Projection->WorldToScreen(FVector(0.f, Depth, 0.f)), FVector2D(960.f, 540.f)) << Depth;
        EXPECT_EQ(Projection->WorldToScreen(FVector(100.f, Depth, 50.f)), FVector2D(1060.f, 490.f)) << Depth;
    }
    EXPECT_EQ(Projection->GetPixelsPerWorldUnit(), 1.f);
    ExpectNear(Projection->GetViewDirection(), FVector(0.f, -1.f, 0.f), 0.f);

    // Twice the width in world units halves the scale; the visible height follows the viewport's shape.
    FMinimalViewInfo Wide = BoardView();
    Wide.OrthoWidth = 3840.f;
    const auto Halved = FViewProjection::Make(Wide, FIntPoint(1920, 1080));
    EXPECT_EQ(Halved->WorldToScreen(FVector(100.f, 0.f, 50.f)), FVector2D(1010.f, 515.f));
    EXPECT_EQ(Halved->WorldToScreen(FVector(-1920.f, 0.f, -1080.f)), FVector2D(0.f, 1080.f));
}

TEST(ViewProjectionTest, DeprojectionIsTheRayThatProjectsBack)
{
    FMinimalViewInfo Tilted = BoardView();
    Tilted.Rotation = FRotator(20.f, 35.f, -10.f);
    Tilted.Location = FVector(300.f, -200.f, 50.f);
    for (const FMinimalViewInfo& View : {BoardView(), Tilted})
    {
        const auto Projection = FViewProjection::Make(View, FIntPoint(1280, 720));
        ASSERT_TRUE(Projection);
        for (const FVector2D Screen :
             {FVector2D(0.f, 0.f), FVector2D(640.f, 360.f), FVector2D(1000.5f, 77.f)})
        {
            FVector Origin;
            FVector Direction;
            Projection->ScreenToWorld(Screen, Origin, Direction);
            EXPECT_NEAR(Direction.Size(), 1.f, 1e-5f);
            ExpectNear(Projection->WorldToScreen(Origin), Screen);
            ExpectNear(Projection->WorldToScreen(Origin + Direction * 2500.f), Screen);
        }
    }
    // The board camera's ray starts on its plane and runs along -Y.
    const auto Board = FViewProjection::Make(BoardView(), FIntPoint(1920, 1080));
    FVector Origin;
    FVector Direction;
    Board->ScreenToWorld(FVector2D(1060.f, 490.f), Origin, Direction);
    EXPECT_EQ(Origin, FVector(100.f, 7000.f, 50.f));
    EXPECT_EQ(Direction, FVector(0.f, -1.f, 0.f));
}

TEST(ViewProjectionTest, ConstrainedAspectRatioLeavesBars)
{
    FMinimalViewInfo View = BoardView();
    View.bConstrainAspectRatio = true;
    View.AspectRatio = 16.f / 9.f;
    // A 16:10 viewport: the 16:9 view is 1920 x 1080 pixels with bars of 60 above and below.
    const auto Letterbox = FViewProjection::Make(View, FIntPoint(1920, 1200));
    ASSERT_TRUE(Letterbox);
    EXPECT_EQ(Letterbox->WorldToScreen(FVector(0.f, 0.f, 540.f)), FVector2D(960.f, 60.f));
    EXPECT_FALSE(Letterbox->IsInView(FVector2D(960.f, 59.f)));
    EXPECT_TRUE(Letterbox->IsInView(FVector2D(960.f, 61.f)));
    EXPECT_TRUE(Letterbox->IsInView(FVector2D(960.f, 1139.f)));
    EXPECT_FALSE(Letterbox->IsInView(FVector2D(960.f, 1141.f)));
    // A wider viewport: the view is 1080 pixels high and 1920 wide, bars at the sides.
    const auto Pillarbox = FViewProjection::Make(View, FIntPoint(2520, 1080));
    EXPECT_EQ(Pillarbox->WorldToScreen(FVector(-960.f, 0.f, 0.f)), FVector2D(300.f, 540.f));
    EXPECT_FALSE(Pillarbox->IsInView(FVector2D(299.f, 540.f)));
    EXPECT_TRUE(Pillarbox->IsInView(FVector2D(2219.f, 540.f)));
    EXPECT_FALSE(Pillarbox->IsInView(FVector2D(2220.f, 540.f)));
}

TEST(ViewProjectionTest, ViewsThatCannotBeMappedGiveNothing)
{
    FMinimalViewInfo Perspective = BoardView();
    Perspective.ProjectionMode = ECameraProjectionMode::Perspective;
    FMinimalViewInfo NoWidth = BoardView();
    NoWidth.OrthoWidth = 0.f;
    FMinimalViewInfo NoAspect = BoardView();
    NoAspect.bConstrainAspectRatio = true;
    NoAspect.AspectRatio = 0.f;
    EXPECT_FALSE(FViewProjection::Make(Perspective, FIntPoint(1920, 1080)));
    EXPECT_FALSE(FViewProjection::Make(NoWidth, FIntPoint(1920, 1080)));
    EXPECT_FALSE(FViewProjection::Make(NoAspect, FIntPoint(1920, 1080)));
    EXPECT_FALSE(FViewProjection::Make(BoardView(), FIntPoint(0, 1080)));
    EXPECT_FALSE(FViewProjection::Make(BoardView(), FIntPoint(1920, -1)));
}
