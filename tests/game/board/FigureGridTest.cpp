/*
 * Checks the figure grid on small boards written as strings, one letter per figure. The fixture
 * places the figures, and the tests then query areas, send figures through the pool and back, fill
 * free cells under a controlled random source, and project figures to the screen and click them.
 * Cells are written as (column, row), and several expectations compare whole lists, so the order
 * of results is part of what is checked. A figure taken out of the grid stays a valid object in
 * the pool, which is why tests go on using pointers to it.
 */
#include "game/board/ScreenSpace.h"
#include "game/data/FigureData.h"
#include "game/data/FigureSetData.h"
#include "game/data/FlowData_Match.h"
#include "game/data/MatchComponentData.h"
#include "game/support/BoardFixture.h"
#include "paper2d/PaperSpriteComponent.h"
#include "world/BoxComponent.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/PlayerController.h"
#include "world/World.h"

namespace
{
// Keeps the order in which the query returned the figures, so a test can compare that order too.
// Each figure must still be on the grid, because the result of the lookup is dereferenced without
// a check.
std::vector<FIntPoint> CellsOf(const FFigureGrid& Grid, const std::vector<AFigure*>& Found)
{
    std::vector<FIntPoint> Cells;
    for (AFigure* Figure : Found)
    {
        Cells.push_back(*Grid.Figures.Find(Figure));
    }
    return Cells;
}

class FigureGridTest : public FBoardTest
{
};
} // namespace

TEST_F(FigureGridTest, AreaQueriesVisitCellsInOrderAndSkipMovingFigures)
{
    PlaceBoard({"RGBYP", "GBYPR", "BYPRG", "YPRGB", "PRGBY"});
    AFigure* Centre = FigureAt({2, 2});
    // The column runs slowest and the row fastest, and the centre itself is left out: 3 x 3 cells
    // less one gives these eight.
    EXPECT_EQ(CellsOf(*Figures, Figures->GetFiguresInSquare(Centre, 1)),
              (std::vector<FIntPoint>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
    // Radius 2 spans 5 x 5 = 25 cells; without the four corners and the centre 20 remain.
    EXPECT_EQ(Figures->GetFiguresInSquareNoCorners(Centre, 2).size(), 20u);
    EXPECT_EQ(CellsOf(*Figures, Figures->GetFiguresInSquareNoCorners(Centre, 1)),
              (std::vector<FIntPoint>{{1, 2}, {2, 1}, {2, 3}, {3, 2}}));
    // From column 0, the cells at -2 and -1 fall off the board, so the row part gives columns 1
    // and 2. The column part runs over rows -1 to 3 and loses the one above the board and the
    // centre.
    EXPECT_EQ(CellsOf(*Figures, Figures->GetFiguresInCross({0, 1}, 2)),
              (std::vector<FIntPoint>{{1, 1}, {2, 1}, {0, 0}, {0, 2}, {0, 3}}))
        << "the row first, then the column; the centre and cells off the board add nothing";

    // The four direct neighbours of the centre get one state apiece, so the single cell left in
    // the result tells which state does not exclude a figure.
    FigureAt({1, 2})->SetFalling(true);
    FigureAt({2, 1})->SetFallenState(true);
    FigureAt({3, 2})->SetSwapping(true);
    FigureAt({2, 3})->SetDestroying(true);
    EXPECT_EQ(CellsOf(*Figures, Figures->GetFiguresInCrossAround(Centre, 1)),
              (std::vector<FIntPoint>{{2, 3}}))
        << "falling, fallen and swapping figures are skipped; destroying ones are not";
    // A radius below 1 gives an empty result, not the centre alone.
    for (int32 Radius : {0, -1})
    {
        EXPECT_TRUE(Figures->GetFiguresInSquare(Centre, Radius).empty());
        EXPECT_TRUE(Figures->GetFiguresInCross({2, 2}, Radius).empty());
    }
    // The query starts from a figure, so it needs that figure's cell; once pooled, the figure has
    // none.
    Figures->ReturnToPool(Centre);
    EXPECT_TRUE(Figures->GetFiguresInSquare(Centre, 1).empty()) << "a figure off the board has no area";
}

TEST_F(FigureGridTest, ThePoolGivesBackTheLatestFigureWithOneBindingPerEvent)
{
    PlaceBoard({"RG"});
    int32 Spawned = 0;
    // Bound after the board is placed, so the figures of the board itself are not counted.
    Figures->FigureSpawnedEvent.AddLambda([&](AFigure*) { ++Spawned; });
    AFigure* First = FigureAt({0, 0});
    AFigure* Second = FigureAt({1, 0});
    int32 Presses = 0;
    First->FigurePressedEvent.AddLambda([&](AFigure*) { ++Presses; });
    const uint32 Serial = First->GetLifeSerial();

    for (int32 Cycle = 0; Cycle < 5; ++Cycle)
    {
        // The input events are taken off here, yet the click after the loop has to arrive exactly
        // once. Reuse must therefore bind them again, and five rounds must not leave five
        // bindings.
        First->UnbindInputEvents();
        Figures->ReturnToPool(First);
        EXPECT_FALSE(Figures->IsOnBoard(First));
        EXPECT_EQ(Figures->SpawnFigure(Kind('B'), {0, 0}, {0, 0, 0}), First) << "reused, not spawned";
        EXPECT_TRUE(Figures->IsOnBoard(First));
        // A figure left in the pool while on the board could be handed out a second time.
        EXPECT_TRUE(std::find(Figures->Pool.begin(), Figures->Pool.end(), First) == Figures->Pool.end());
    }
    EXPECT_EQ(First->GetLifeSerial(), Serial + 5);
    EXPECT_EQ(Spawned, 0);
    // Broadcasts the actor's own click event, which the figure must pass on as its pressed event;
    // viewport and player controller play no part here.
    First->OnClicked.Broadcast(First, EKeys::LeftMouseButton);
    EXPECT_EQ(Presses, 1) << "one binding per input event after many cycles";

    // The pool works as a stack: First goes in, then Second, so Second comes out first. The third
    // request finds it empty and has to spawn, which is the one event counted.
    Figures->ReturnToPool(First);
    Figures->ReturnToPool(Second);
    EXPECT_EQ(Figures->SpawnFigure(Kind('R'), {0, 1}, {}), Second) << "the most recently pooled first";
    EXPECT_EQ(Figures->SpawnFigure(Kind('R'), {1, 1}, {}), First);
    EXPECT_NE(Figures->SpawnFigure(Kind('R'), {2, 1}, {}), nullptr);
    EXPECT_EQ(Spawned, 1);
}

TEST_F(FigureGridTest, SpawningWithoutAUsableKindTouchesNothing)
{
    PlaceBoard({"R"});
    AFigure* Pooled = FigureAt({0, 0});
    // One figure waits in the pool, so a request that took it out before checking the kind would
    // show up as a changed pool.
    Figures->ReturnToPool(Pooled);
    auto* NotAFigure = NewObject<UFigureData>();
    EXPECT_EQ(Figures->SpawnFigure(nullptr, {0, 0}, {}), nullptr);
    EXPECT_EQ(Figures->SpawnFigure(NotAFigure, {0, 0}, {}), nullptr) << "a kind without a figure class";
    EXPECT_EQ(Figures->Pool, std::vector<AFigure*>{Pooled});
    EXPECT_TRUE(Figures->Figures.IsEmpty());

    Pooled->SetupFromData(nullptr);
    EXPECT_EQ(Pooled->GetData(), nullptr) << "no kind: stored, nothing else";
}

TEST_F(FigureGridTest, WeightedDrawsFollowTheScriptedRandomSource)
{
    // Insertion order matters: the weights are summed in that order, so A covers the draw up to 1
    // and B the rest up to 4.
    TOrderedMap<char, float> Weights;
    Weights.Add('A', 1.f);
    Weights.Add('B', 3.f);
    struct FCase
    {
        int32 Rand;
        char Expected;
    };
    // r = (rand & 0x7FFF) / 32767 * 4: up to 1 gives A, above it B.
    const FCase Cases[] = {{0, 'A'}, {8191, 'A'}, {8192, 'B'}, {32767, 'B'}, {0x18000 | 8191, 'A'}};
    // 8191 / 32767 * 4 is just under 1 and gives A, while 8192 comes out just above 1 and gives B.
    // In the last case the mask drops the bits above the lowest 15, which leaves 8191 again.
    for (const FCase& Case : Cases)
    {
        FScopedRandomSource Source([&] { return Case.Rand; });
        EXPECT_EQ(*GetRandomByWeight(Weights), Case.Expected) << Case.Rand;
    }
    // Z is added before Q, so the expected result is first by insertion and not by sorting. With a
    // total of 0 any draw scales to 0, which the first key already covers.
    TOrderedMap<char, float> Zero;
    Zero.Add('Z', 0.f);
    Zero.Add('Q', 0.f);
    FScopedRandomSource Source([] { return 12345; });
    EXPECT_EQ(*GetRandomByWeight(Zero), 'Z') << "all weights 0: always the first key";
    EXPECT_EQ(GetRandomByWeight(TOrderedMap<char, float>()), nullptr);
}

TEST_F(FigureGridTest, TheInitialFillLeavesNoRunAndFillsEveryFreeCell)
{
    // MatchData is set through reflection, by property name. The cast is unchecked, so the
    // property has to hold a plain pointer of exactly this type.
    auto* Flow = NewObject<UFlowData_Match>();
    auto* Match = NewObject<UMatchComponentData>();
    *static_cast<UMatchComponentData**>(Flow->GetClass()->FindProperty("MatchData")->ValuePtr(Flow)) = Match;
    // A dot is a free cell to fill and # is a cell that takes no figure.
    const std::vector<std::vector<std::string>> Shapes = {
        {"........", "........", "........", "........", "........", "........", "........", "........"},
        {"..#.....", ".##.....", "........", "....##..", "........", "#......#", "........", ".....#.."},
        {"...", "...", "..."},
    };
    for (const std::vector<std::string>& Shape : Shapes)
    {
        for (unsigned Seed = 1; Seed <= 40; ++Seed)
        {
            std::srand(Seed);
            PlaceBoard(Shape);
            FFigureGrid::FillInitial(Grid.get(), Figures.get(), Flow);
            const std::vector<std::string> Board = Rows();
            for (size_t Y = 0; Y < Board.size(); ++Y)
            {
                for (size_t X = 0; X < Board[Y].size(); ++X)
                {
                    const char Cell = Board[Y][X];
                    ASSERT_NE(Cell, '.') << "every free cell filled, seed " << Seed;
                    // Looking back two cells to the left and two up is enough, since a run of
                    // three is noticed at its last cell. Neighbouring # cells do not count as a
                    // run.
                    const bool bRow =
                        X >= 2 && Cell != '#' && Board[Y][X - 1] == Cell && Board[Y][X - 2] == Cell;
                    const bool bColumn =
                        Y >= 2 && Cell != '#' && Board[Y - 1][X] == Cell && Board[Y - 2][X] == Cell;
                    ASSERT_FALSE(bRow || bColumn) << "a run at " << X << ", " << Y << " with seed " << Seed;
                }
            }
        }
    }
}

TEST_F(FigureGridTest, AFigureSetThatKeepsDrawingRunsStillEnds)
{
    auto* TwoKinds = NewObject<UFigureSetData>();
    auto& Weights = *static_cast<TOrderedMap<UFigureData*, float>*>(
        TwoKinds->GetClass()->FindProperty("Figures")->ValuePtr(TwoKinds));
    Weights.Add(Kind('R'), 1.f);
    Weights.Add(Kind('G'), 1.f);
    PlaceBoard({"...", "...", "..."});
    // Set after the board is placed and before the fill, which draws its kinds from this set.
    Figures->FigureSetData = TwoKinds;
    auto* Flow = NewObject<UFlowData_Match>();
    *static_cast<UMatchComponentData**>(Flow->GetClass()->FindProperty("MatchData")->ValuePtr(Flow)) =
        NewObject<UMatchComponentData>();
    // Every draw gives R; where R would make a run, the first kind that does not is taken.
    FScopedRandomSource AlwaysFirst([] { return 0; });
    // Drawing again cannot help, as the source keeps answering 0. The last cell shows both checks
    // at once: G G to its left and G G above rule out G, so R is taken.
    FFigureGrid::FillInitial(Grid.get(), Figures.get(), Flow);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"RRG", "RRG", "GGR"}));
}

TEST_F(FigureGridTest, FiguresAreFoundOnScreenAndByThePointer)
{
    PlaceBoard({"RG", "BY"});
    AFigure* Figure = FigureAt({1, 0});
    // The camera looks at (448, -448): cell (1, 0) at world (128, 0) is 320 px left and 448 px up of the
    // centre.
    const FScreenRect Rect = GetActorScreenRect(Figure, {});
    // The viewport is 1920 x 1080 with its centre at (960, 540), one world unit is one pixel, and
    // the figure reaches 64 to each side. That puts Min at (576, 28) and Max at (704, 156).
    EXPECT_EQ(Rect.Min, FVector2D(960 - 320 - 64, 540 - 448 - 64));
    EXPECT_EQ(Rect.Max, FVector2D(960 - 320 + 64, 540 - 448 + 64));
    EXPECT_EQ(GetActorScreenPosition(Figure, {}), FVector2D(640, 92));
    // Values that no real projection of this figure gives, so a returned default cannot be
    // mistaken for a result.
    const FScreenRect Default{{-1, -1}, {-2, -2}};
    EXPECT_EQ(GetActorScreenRect(nullptr, Default).Min, Default.Min);
    World->GetGameInstance()->GetGameViewportClient()->GetGameViewport()->SetSizeXY({0, 0});
    EXPECT_EQ(GetActorScreenRect(Figure, Default).Max, Default.Max) << "no viewport, no projection";
    EXPECT_EQ(ProjectToScreen(Figure, {}, {7, 7}), FVector2D(7, 7));
    FVector2D Cursor;
    EXPECT_FALSE(GetCursorViewportPosition(Figure, Cursor));
    // The size has to be back before the pointer part below, which needs a working projection.
    World->GetGameInstance()->GetGameViewportClient()->GetGameViewport()->SetSizeXY({1920, 1080});

    // A depth of its own, as a scene layer gives it: a move that wrote any fixed depth would lose it.
    Figure->SetActorLocation({128, 35, 0});
    // Depth is the Y axis: the 999 is ignored and the 35 stays.
    SetActorLocationKeepDepth(Figure, {10, 999, 20});
    EXPECT_EQ(Figure->GetActorLocation(), FVector(10, 35, 20)) << "the depth is kept";
    // Back to the place that projects to (640, 92), where the pointer is put below.
    Figure->SetActorLocation({128, 0, 0});

    APlayerController* Player = World->GetFirstPlayerController();
    Player->bEnableClickEvents = true;
    int32 Presses = 0;
    // Adds 1 only when the event hands over this very figure.
    Figure->FigurePressedEvent.AddLambda([&](AFigure* Pressed) { Presses += Pressed == Figure; });
    World->GetGameInstance()->GetGameViewportClient()->GetGameViewport()->SetMousePosition({640, 92});
    Player->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
    EXPECT_EQ(Presses, 1);
    Figure->SetActorHiddenInGame(true);
    Player->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
    EXPECT_EQ(Presses, 1) << "a hidden (pooled) figure takes no press";
    EXPECT_TRUE(GetCursorViewportPosition(Figure, Cursor));
    EXPECT_EQ(Cursor, FVector2D(640, 92));
}
