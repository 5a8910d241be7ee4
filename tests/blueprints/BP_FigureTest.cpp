#include "blueprints/BP_Figure.h"
#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "paper2d/PaperSpriteComponent.h"
#include "runtime/Engine.h"
#include "support/ScopedSaveFolder.h"
#include "world/BoxComponent.h"
#include "world/TextRenderComponent.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The project's own level, stepped by 1/64 s, with two figures side by side in one row. The effect events
// are called directly, as the rules call them, and the figures' pictures sampled frame by frame; the
// rules themselves leave a full board standing still.
class BP_FigureTest : public testing::Test
{
protected:
    static constexpr float Step = 1.f / 64.f;
    // 16 frames: every effect here lasts a quarter of a second.
    static constexpr float Duration = 0.25f;

    void SetUp() override
    {
        const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
        Engine = std::make_unique<FEngine>(std::make_unique<FHeadlessBackend>(Step),
                                           FEngineSetup{Project / "content", Project / "config"});
        ASSERT_TRUE(Engine->Start()) << Log.Joined();
        Engine->Tick();
        std::vector<ABP_Figure*> Figures;
        Engine->GetWorld()->ForEachActor<ABP_Figure>(
            [&](ABP_Figure* Figure)
            {
                if (!Figure->IsHidden())
                {
                    Figures.push_back(Figure);
                }
            });
        ASSERT_FALSE(Figures.empty());
        A = Figures.front();
        for (ABP_Figure* Other : Figures)
        {
            const FVector Apart = Other->GetActorLocation() - A->GetActorLocation();
            if (Other != A && std::abs(Apart.Z) < 1e-3f &&
                (B == nullptr || std::abs(Apart.X) < std::abs(Gap().X)))
            {
                B = Other;
            }
        }
        ASSERT_NE(B, nullptr) << "a neighbour in the same row";
    }
    void TearDown() override { Engine->Stop(); }

    void Run(int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            Engine->Tick();
        }
    }
    FVector Gap() const { return B->GetActorLocation() - A->GetActorLocation(); }
    // Where the figure's picture is drawn, from where the figure stands.
    static FVector Offset(const AFigure* Figure)
    {
        return Figure->GetSprite()->GetComponentLocation() - Figure->GetActorLocation();
    }
    static FVector Scale(const AFigure* Figure)
    {
        return Figure->GetSprite()->GetRelativeTransform().Scale3D;
    }
    static float Opacity(const AFigure* Figure) { return Figure->GetSprite()->GetDrawColor().A; }
    static void ExpectAtRest(const AFigure* Figure)
    {
        EXPECT_NEAR(Offset(Figure).X, 0.f, 1e-3f);
        EXPECT_NEAR(Offset(Figure).Z, 0.f, 1e-3f);
        EXPECT_NEAR(Scale(Figure).X, 1.f, 1e-4f);
        EXPECT_NEAR(Scale(Figure).Z, 1.f, 1e-4f);
        EXPECT_FLOAT_EQ(Opacity(Figure), 1.f);
        EXPECT_FLOAT_EQ(Figure->GetSprite()->GetDrawColor().G, 1.f) << "no tint";
    }

    FScopedSaveFolder SaveFolder;
    FLogCapture Log;
    std::unique_ptr<FEngine> Engine;
    ABP_Figure* A = nullptr;
    ABP_Figure* B = nullptr;
};
} // namespace

// The two figures pass each other over the swap's time and end where the other stood, so that the rules'
// exchange of their places at the end shows no jump; the moved one is lifted in front meanwhile.
TEST_F(BP_FigureTest, ASwapSlidesEachFigureOntoTheOthersPlace)
{
    const FVector Gap0 = Gap();
    A->SetSwappingEffect(B, true, true, Duration);
    B->SetSwappingEffect(A, true, false, Duration);
    float Last = 0.f;
    for (const int32 Frame : {4, 8, 12, 16})
    {
        Run(4);
        const float Along = Offset(A).X / Gap0.X;
        SCOPED_TRACE(Frame);
        EXPECT_GT(Along, Last) << "always on its way";
        EXPECT_NEAR(Offset(B).X, -Offset(A).X, 1e-3f) << "the two move alike, toward each other";
        EXPECT_NEAR(Offset(A).Z, 0.f, 1e-3f) << "along the row only";
        Last = Along;
        if (Frame == 8)
        {
            EXPECT_NEAR(Along, 0.5f, 1e-3f) << "half way at half time";
            EXPECT_GT(Scale(A).X, 1.05f) << "the moved figure passes in front";
            EXPECT_FLOAT_EQ(Scale(B).X, 1.f);
        }
    }
    EXPECT_NEAR(Offset(A).X, Gap0.X, 1e-3f) << "on the other's place when the time is up";

    // The end of the swap, then the rules' exchange of places, in the order the swap rule does them.
    const FVector Left = A->GetSprite()->GetComponentLocation();
    A->SetSwappingEffect(B, false, true, Duration);
    B->SetSwappingEffect(A, false, false, Duration);
    const FVector PlaceOfA = A->GetActorLocation();
    A->SetActorLocation(B->GetActorLocation());
    B->SetActorLocation(PlaceOfA);
    Run(1);
    ExpectAtRest(A);
    ExpectAtRest(B);
    EXPECT_NEAR(A->GetSprite()->GetComponentLocation().X, Left.X, 1e-3f) << "no jump";
}

// A refused swap nudges the moved figure toward the aimed cell and back, tinted as a warning, while the
// figure standing there flinches without moving.
TEST_F(BP_FigureTest, ARefusedSwapNudgesTowardTheAimedCellAndBack)
{
    const FVector Target = B->GetActorLocation();
    A->SwapFailEffect(Target, Duration, true);
    B->SwapFailEffect(Target, Duration, false);
    float Farthest = 0.f;
    bool bTinted = false;
    bool bFlinched = false;
    for (int32 Frame = 1; Frame <= 16; ++Frame)
    {
        Run(1);
        Farthest = std::max(Farthest, Offset(A).X / Gap().X);
        bTinted |= A->GetSprite()->GetDrawColor().G < 0.8f;
        bFlinched |= Scale(B).X < 0.95f;
        EXPECT_NEAR(Offset(B).X, 0.f, 1e-3f) << "frame " << Frame;
        EXPECT_FLOAT_EQ(B->GetSprite()->GetDrawColor().G, 1.f) << "frame " << Frame;
    }
    EXPECT_GT(Farthest, 0.2f) << "a nudge a player sees";
    EXPECT_LT(Farthest, 0.5f) << "that stays short of the other cell";
    EXPECT_TRUE(bTinted);
    EXPECT_TRUE(bFlinched);
    ExpectAtRest(A);
    ExpectAtRest(B);
}

// A landing squashes the picture wide and flat on its cell's floor, then lets it spring back.
TEST_F(BP_FigureTest, ALandingSquashesThePictureOnItsBottomEdge)
{
    const float Bottom = A->GetSprite()->GetBounds().Min.Z;
    A->StartFallingEffect();
    A->StopFallingEffect(Duration);
    Run(5);
    EXPECT_GT(Scale(A).X, 1.05f);
    EXPECT_LT(Scale(A).Z, 0.95f);
    EXPECT_NEAR(A->GetSprite()->GetBounds().Min.Z, Bottom, 1e-2f) << "it sits on the same floor";
    Run(11);
    ExpectAtRest(A);

    // No fallen time at all still shows a squash.
    A->StopFallingEffect(0.f);
    Run(2);
    EXPECT_LT(Scale(A).Z, 0.99f);
}

// A destroy shrinks and fades the figure to nothing over its time; a second one starts it again.
TEST_F(BP_FigureTest, ADestroyShrinksAndFadesAndRestartsWhenCalledAgain)
{
    A->SetDestroyingEffect(true, Duration);
    Run(12);
    const float Shrunk = Scale(A).X;
    EXPECT_LT(Shrunk, 0.6f);
    EXPECT_LT(Opacity(A), 0.6f);
    A->SetDestroyingEffect(true, Duration);
    Run(1);
    EXPECT_GT(Scale(A).X, Shrunk) << "started again";
    EXPECT_GT(Opacity(A), 0.9f);
    Run(15);
    EXPECT_NEAR(Scale(A).X, 0.f, 1e-4f);
    EXPECT_NEAR(Opacity(A), 0.f, 1e-4f);
    A->SetDestroyingEffect(false, 0.f);
    A->DestroyFigureEffect();
    ExpectAtRest(A);
}

// A figure sent to the pool in the middle of every effect shows none of them when it comes back, and no
// effect of its partner reads it meanwhile.
TEST_F(BP_FigureTest, AFigurePooledMidAnimationComesBackClean)
{
    const FVector PlaceOfB = B->GetActorLocation();
    const FVector Gap0 = Gap();
    A->SelectEffect(true);
    A->SetSwappingEffect(B, true, true, Duration);
    B->SetSwappingEffect(A, true, false, Duration);
    A->StopFallingEffect(Duration);
    A->SetDestroyingEffect(true, Duration);
    A->SwapFailEffect(PlaceOfB, Duration, true);
    A->EnableDebugEffect(true, {2, 5});
    Run(6);

    // What the destroy rule does when the figure's destroy is over.
    A->SetDestroyingEffect(false, 0.f);
    A->UnbindInputEvents();
    A->SetActorHiddenInGame(true);
    A->GetBoxCollision()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    A->DestroyFigureEffect();
    const FVector Before = A->GetSprite()->GetComponentLocation();
    Run(4);
    EXPECT_EQ(A->GetSprite()->GetComponentLocation().X, Before.X) << "no effect runs on in the pool";
    ExpectAtRest(A);

    // The pooled figure is reused far away while its partner's slide goes on toward where it stood.
    A->SetActorLocation(A->GetActorLocation() + FVector(0.f, 0.f, 1000.f));
    A->SetupFromData(A->GetData());
    Run(6);
    ExpectAtRest(A);
    EXPECT_TRUE(A->GetDebugLabel()->GetText().IsEmpty()) << "the label of its old cell is gone";
    EXPECT_NEAR(B->GetSprite()->GetComponentLocation().Z, PlaceOfB.Z, 1e-3f);
    EXPECT_NEAR(Offset(B).X, -Gap0.X, 1e-3f) << "the partner reached the place it aimed for at the start";
}

TEST_F(BP_FigureTest, ASelectedFigurePulsesUntilDeselected)
{
    A->SelectEffect(true);
    float Largest = 1.f;
    for (int32 Frame = 0; Frame < 80; ++Frame)
    {
        Run(1);
        Largest = std::max(Largest, Scale(A).X);
    }
    EXPECT_GT(Largest, 1.08f);
    A->SelectEffect(false);
    ExpectAtRest(A);
}

TEST_F(BP_FigureTest, ANewFigureFromAboveFadesIn)
{
    A->SpawnFromAboveEffect();
    EXPECT_FLOAT_EQ(Opacity(A), 0.f);
    Run(6);
    EXPECT_GT(Opacity(A), 0.2f);
    EXPECT_LT(Opacity(A), 0.8f);
    Run(10);
    ExpectAtRest(A);
}

TEST_F(BP_FigureTest, TheDebugSwitchLabelsTheFigureWithItsCell)
{
    A->EnableDebugEffect(true, {3, 7});
    Run(1);
    bool bShown = false;
    for (const FDrawText& Text : Engine->GetLastFrame().Texts)
    {
        bShown |= Text.Text == "3,7";
    }
    EXPECT_TRUE(bShown);
    A->EnableDebugEffect(false, {3, 7});
    EXPECT_TRUE(A->GetDebugLabel()->GetText().IsEmpty());
}
