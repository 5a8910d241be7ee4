#include "game/rules/FallingComponent.h"

#include "core/Math.h"
#include "game/support/BoardFixture.h"

#include <algorithm>

namespace
{
class FallingComponentTest : public FBoardTest
{
protected:
    void WriteContent() override { WriteInertRefills(); }

    FFallingComponent& Falling() const { return *Flow().FallingComponent; }
    int32 LandSounds() const
    {
        const std::vector<std::string> Played = Sounds();
        return static_cast<int32>(std::count(Played.begin(), Played.end(), "FigureLandSound"));
    }
    // Steps until nothing falls; false when something still falls after a second.
    bool StepUntilStill()
    {
        for (int32 Frame = 0; Frame < 64; ++Frame)
        {
            Step();
            if (Falling().FallingFigures.IsEmpty())
            {
                return true;
            }
        }
        return false;
    }
    bool StandsOnItsCell(FIntPoint Cell) const
    {
        const FVector Location = FigureAt(Cell)->GetActorLocation();
        const FVector Expected = Grid->GetCellLocation(Cell);
        return Location.X == Expected.X && Location.Z == Expected.Z;
    }

    // The fallen-state time is drawn from this: 0 gives FallingStateMinTime, 32767 FallingStateMaxTime.
    int32 RandomValue = 0;
    FScopedRandomSource Random{[this] { return RandomValue; }};
};
} // namespace

// The pass goes up from the bottom row, so a column falls in one frame; the top cell it leaves was
// visited while its figure still stood there, and is refilled in the next frame, from one cell above.
TEST_F(FallingComponentTest, AColumnFallsInOneFrameAndItsTopCellIsRefilledInTheNext)
{
    StartFlow({"RGB", "GBR", "B.G"});
    AFigure* Upper = FigureAt({1, 0});
    AFigure* Lower = FigureAt({1, 1});
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"R.B", "GGR", "BBG"})) << "cells are targets at once";
    EXPECT_TRUE(Upper->GetFalling());
    EXPECT_TRUE(Lower->GetFalling());
    EXPECT_EQ(EffectsOf(Upper), std::vector<std::string>{"start falling"});

    Step();
    AFigure* Refill = FigureAt({1, 0});
    ASSERT_NE(Refill, nullptr);
    EXPECT_EQ(Rows()[0], "RPB");
    EXPECT_EQ(EffectsOf(Refill), (std::vector<std::string>{"start falling", "from above"}));
    const float RefillZ = Refill->GetActorLocation().Z;
    EXPECT_GT(RefillZ, 0.f) << "it starts one cell step above its cell";
    EXPECT_LT(RefillZ, 128.f);
    EXPECT_EQ(Falling().FallingFigures.Find(Refill)->Speed, Falling().FallingFigures.Find(Upper)->Speed)
        << "a figure joining a falling column takes over its speed";

    ASSERT_TRUE(StepUntilStill());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"RPB", "GGR", "BBG"}));
    for (FIntPoint Cell : {FIntPoint(1, 0), FIntPoint(1, 1), FIntPoint(1, 2)})
    {
        EXPECT_TRUE(StandsOnItsCell(Cell)) << Cell.X << " " << Cell.Y;
        EXPECT_FALSE(FigureAt(Cell)->GetFalling());
    }
    EXPECT_EQ(EffectsOf(Upper), (std::vector<std::string>{"start falling", "stop falling for 0"}));
    EXPECT_EQ(LandSounds(), 1) << "the refill caught up at the column's speed: three landings, one sound";
}

// Beside a blocked cell a figure slides diagonally below it, the left side first, even when the cell
// straight below is free; the bottom row, open below, never lets a figure fall off the board.
TEST_F(FallingComponentTest, FiguresSlideBesideBlockedCellsAndStayOnTheBoard)
{
    StartFlow({"RGB", "G#R", "B.."});
    AFigure* Slider = FigureAt({2, 1});
    AFigure* Beside = FigureAt({0, 1});
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"RG.", "G#B", "BR."}));
    EXPECT_FALSE(Beside->GetFalling()) << "the right-hand neighbour took the cell first";

    ASSERT_TRUE(StepUntilStill());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"RGP", "G#P", "BRB"}));
    EXPECT_EQ(FigureAt({1, 2}), Slider);
    EXPECT_TRUE(StandsOnItsCell({1, 2}));
    Step(64);
    EXPECT_TRUE(Falling().FallingFigures.IsEmpty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"RGP", "G#P", "BRB"}));
    EXPECT_TRUE(StandsOnItsCell({0, 2})) << "nothing below the bottom row is a cell";
}

// What the pass keeps of the board lasts until the board is built again: then the falls follow the new
// cells, even when there are as many of them as before.
TEST_F(FallingComponentTest, ABoardBuiltAgainIsFallenOnAsItIsNow)
{
    struct FCase
    {
        const char* Name;
        std::vector<std::string> Rebuilt;
        std::vector<std::string> Settled;
    };
    const std::vector<FCase> Cases = {
        {"the blocked cell became free", {"R", ".", "."}, {"P", "P", "R"}},
        {"the column became a row", {"R#."}, {"R#P"}},
    };
    for (const FCase& Case : Cases)
    {
        TearDown();
        SetUp();
        StartFlow({"R", "#", "."});
        Step(2);
        ASSERT_EQ(Rows(), (std::vector<std::string>{"R", "#", "."})) << Case.Name << ": nothing to fall to";
        Grid->Rebuild(Case.Rebuilt);
        ASSERT_TRUE(StepUntilStill()) << Case.Name;
        EXPECT_EQ(Rows(), Case.Settled) << Case.Name;
        EXPECT_EQ(Figures->Figures.Num(), static_cast<int32>(Case.Settled.size() == 1 ? 2 : 3))
            << Case.Name << ": one figure on each filled cell";
    }
}

TEST_F(FallingComponentTest, ALandedFigureIsAMatchCandidateOnceItsFallenStateIsOver)
{
    struct FCase
    {
        const char* Name;
        int32 RandomValue;
        int32 FramesAfterLanding;
        const char* StopEffect;
    };
    const std::vector<FCase> Cases = {
        {"no pause: in the landing frame", 0, 0, "stop falling for 0"},
        {"the longest pause, half a second, counted from the landing frame", 32767, 31,
         "stop falling for 0.5"},
    };
    for (const FCase& Case : Cases)
    {
        TearDown();
        SetUp();
        RandomValue = Case.RandomValue;
        StartFlow({"R", "G", "."});
        AFigure* Figure = FigureAt({0, 1});
        int32 Frames = 0;
        auto HasLanded = [&]
        { return !EffectsOf(Figure).empty() && EffectsOf(Figure).back().starts_with("stop"); };
        while (!HasLanded() && Frames++ < 64)
        {
            Step();
        }
        ASSERT_TRUE(HasLanded()) << Case.Name;
        EXPECT_EQ(EffectsOf(Figure).back(), Case.StopEffect) << Case.Name;
        EXPECT_FALSE(Figure->GetFalling()) << Case.Name;
        if (Case.FramesAfterLanding > 0)
        {
            EXPECT_TRUE(Falling().LandedFigures.empty()) << Case.Name;
            Step(Case.FramesAfterLanding - 1);
            EXPECT_TRUE(Figure->GetFallenState()) << Case.Name;
            Step();
        }
        EXPECT_FALSE(Figure->GetFallenState()) << Case.Name;
        EXPECT_NE(std::find(Falling().LandedFigures.begin(), Falling().LandedFigures.end(), Figure),
                  Falling().LandedFigures.end())
            << Case.Name;
        Step();
        EXPECT_TRUE(Falling().LandedFigures.empty()) << Case.Name << ": for one frame only";
    }
}

// In a long frame the excess beyond a passed cell can be longer than the way to the next one: the figure
// stops on that cell instead of passing it, so it never stands below its target and climbs back.
TEST_F(FallingComponentTest, ALongFrameNeverCarriesAFigurePastItsTarget)
{
    struct FCase
    {
        const char* Name;
        std::vector<std::string> Rows;
        FIntPoint Start;
        FIntPoint End;
    };
    const std::vector<FCase> Cases = {
        {"straight down", {"R", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}, {0, 0}, {0, 11}},
        {"down, beside a blocked cell, down",
         {"#R", "#.", "#.", "#.", "#.", "#.", "#.", "..", ".#", ".#", ".#", ".#"},
         {1, 0},
         {0, 11}},
    };
    for (const FCase& Case : Cases)
    {
        TearDown();
        SetUp();
        StartFlow(Case.Rows);
        AFigure* Figure = FigureAt(Case.Start);
        constexpr float LongFrame = 0.1f;
        for (int32 Frame = 0; Frame < 40; ++Frame)
        {
            Falling().Tick(LongFrame);
            if (const FFallingEntry* Entry = Falling().FallingFigures.Find(Figure))
            {
                EXPECT_GE(Figure->GetActorLocation().Z, Entry->TargetLocation.Z)
                    << Case.Name << ", frame " << Frame;
            }
        }
        EXPECT_EQ(FigureAt(Case.End), Figure) << Case.Name;
        EXPECT_TRUE(StandsOnItsCell(Case.End)) << Case.Name;
    }
}

// A figure that reaches its target from beside the line (an earlier slide left it a little off) and slides on
// diagonally: the excess along that line would take it below the next cell, where it stops instead.
TEST_F(FallingComponentTest, AFigureOffTheLineToItsNextCellStopsOnIt)
{
    StartFlow({"#R", "#.", ".."});
    AFigure* Figure = FigureAt({1, 0});
    Falling().Tick(FrameStep);
    ASSERT_EQ(FigureAt({1, 1}), Figure);
    const FVector Target = Grid->GetCellLocation({1, 1});
    Figure->SetActorLocation({Target.X + 4.5f, Target.Y, Target.Z});
    Falling().FallingFigures.Find(Figure)->Speed = 2000.f;

    Falling().Tick(0.1f);
    ASSERT_EQ(FigureAt({0, 2}), Figure) << "it slides beside the blocked cell";
    EXPECT_GE(Figure->GetActorLocation().Z, Grid->GetCellLocation({0, 2}).Z);
}
