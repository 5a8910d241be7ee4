#include "game/rules/InputReactComponent.h"

#include "core/Format.h"
#include "game/framework/VantorPlayerController.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/support/BoardFixture.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/World.h"

namespace
{
class InputReactComponentTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        Content.Write("Data/DA_InputDrag.json", R"({"Class": "/Script/Vantor.InputReactComponentData",
            "Properties": {"InputDistanceMode": 1, "ProcessInputDistance": 5.0}})");
        Content.Write("Data/DA_SelectKept.json", R"({"Class": "/Script/Vantor.SelectComponentData",
            "Properties": {"bDropSelectionOnRelease": false}})");
        Content.Write("Data/DA_SwapWhileSwapping.json", R"({"Class": "/Script/Vantor.SwapComponentData",
            "Properties": {"bCanSelectWhenSwapActive": true}})");
        WriteFlowData("DA_FlowDrag", {{"InputSystemData", "/Game/Data/DA_InputDrag"}});
        WriteFlowData("DA_FlowKeepSelection", {{"SelectSystemData", "/Game/Data/DA_SelectKept"}});
        WriteFlowData("DA_FlowSelectWhileSwapping", {{"SwapData", "/Game/Data/DA_SwapWhileSwapping"}});
    }

    AFigure* Selected() const { return Flow().SelectComponent->SelectedFigure.Get(); }
    // What the figure on Cell played after its first Seen effects.
    std::vector<std::string> EffectsSince(FIntPoint Cell, size_t Seen) const
    {
        const std::vector<std::string>& All = EffectsOf(FigureAt(Cell));
        return {All.begin() + std::min(Seen, All.size()), All.end()};
    }
    // The effects of a swap from the selected figure refused toward Target.
    std::vector<std::string> RefusedToward(FIntPoint Target) const
    {
        const FVector Aimed = Grid->GetCellLocation(Target);
        return {"select", Format("swap fail toward {} {} main true for 0.25", Aimed.X, Aimed.Z), "deselect"};
    }
    // Presses the figure on Cell and lets a frame see it under the pointer, the button held.
    void TakeFigure(FIntPoint Cell)
    {
        PressAt(Cell);
        Step();
    }
    // Lets a refused swap play out and the player let go, so that the next press is taken.
    void Settle()
    {
        PressPointer(IE_Released);
        Step(20);
    }
};

// No move on any of these boards makes a run, so every swap is refused and shows where it was aimed.
const std::vector<std::string> NoRunBoard = {"RGB", "YPR", "GBY"};
// The centre P pressed toward one of its neighbours: the pointer's offset from the figure's centre
// decides by its longer axis, and screen y grows down as rows do.
struct FDirectionCase
{
    FVector2D Offset;
    FIntPoint Target;
};
const FDirectionCase DirectionCases[] = {
    {{100.f, 0.f}, {2, 1}},  {{-100.f, 0.f}, {0, 1}}, {{0.f, 100.f}, {1, 2}},
    {{0.f, -100.f}, {1, 0}}, {{80.f, 80.f}, {1, 2}},  {{-80.f, -80.f}, {1, 0}},
};
} // namespace

TEST_F(InputReactComponentTest, APressSelectsAndTheReleaseDropsTheSelectionOnce)
{
    StartFlow(NoRunBoard);
    PressAt({1, 1});
    EXPECT_EQ(Selected(), FigureAt({1, 1}));
    PressAt({0, 0});
    EXPECT_EQ(Selected(), FigureAt({1, 1})) << "a press never replaces the selection";
    // The controller and the figure under the pointer both report the release.
    PressPointer(IE_Released);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(EffectsOf(FigureAt({1, 1})), (std::vector<std::string>{"select", "deselect"}));
    EXPECT_EQ(EffectsOf(FigureAt({0, 0})), std::vector<std::string>{});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Theme", "SelectSound", "DeselectSound"}));
}

TEST_F(InputReactComponentTest, LeavingTheSelectedFigureAimsByTheLongerAxisOfThePointer)
{
    StartFlow(NoRunBoard);
    for (const FDirectionCase& Case : DirectionCases)
    {
        SCOPED_TRACE(Format("offset {} {}", Case.Offset.X, Case.Offset.Y));
        const size_t Seen = EffectsOf(FigureAt({1, 1})).size();
        TakeFigure({1, 1});
        MovePointer(OnScreen({1, 1}) + Case.Offset);
        Step();
        EXPECT_EQ(EffectsSince({1, 1}, Seen), RefusedToward(Case.Target));
        Settle();
    }
}

TEST_F(InputReactComponentTest, ARefusalTowardAFigurePlaysTheFailSoundAndShake)
{
    StartFlow(NoRunBoard);
    TakeFigure({1, 1});
    MovePointer(OnScreen({2, 1}));
    Step();
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(Flow().SwapComponent->FailedSwapQueue.size(), 1u);
    EXPECT_EQ(Sounds(),
              (std::vector<std::string>{"Theme", "SelectSound", "MatchFailSound", "DeselectSound"}));
    EXPECT_EQ(Shakes(), std::vector<std::string>{"CameraShakeMatchFail"});
}

// Toward a free cell without a figure, a blocked cell or past the board's edge, the refusal shows and
// shakes toward that cell but makes no sound.
TEST_F(InputReactComponentTest, ARefusalTowardNoFigureShakesWithoutASound)
{
    // Nothing can fall into the free cell beside R: blocked cells stand above it.
    StartFlow({"###", "R.#"});
    for (const FDirectionCase& Case :
         {FDirectionCase{{100.f, 0.f}, {1, 1}}, FDirectionCase{{0.f, -100.f}, {0, 0}},
          FDirectionCase{{-100.f, 0.f}, {-1, 1}}, FDirectionCase{{0.f, 100.f}, {0, 2}}})
    {
        SCOPED_TRACE(Format("toward {} {}", Case.Target.X, Case.Target.Y));
        const size_t Seen = EffectsOf(FigureAt({0, 1})).size();
        TakeFigure({0, 1});
        MovePointer(OnScreen({0, 1}) + Case.Offset);
        Step();
        EXPECT_EQ(EffectsSince({0, 1}, Seen), RefusedToward(Case.Target));
        Settle();
    }
    EXPECT_EQ(Shakes(), std::vector<std::string>(4, "CameraShakeMatchFail"));
    const std::vector<std::string> Played = Sounds();
    EXPECT_EQ(std::count(Played.begin(), Played.end(), "MatchFailSound"), 0);
}

TEST_F(InputReactComponentTest, AValidSwapStartsANewComboSequenceAtOnce)
{
    // G on (1, 0) moved down the screen onto R's cell makes the top row R R R.
    StartFlow({"RGR", "GRG", "BYB"});
    FComboComponent& Combo = *Flow().ComboComponent;
    Combo.CurrentCombo = 2;
    Combo.ComboCountdown = 3;
    AddRecordingWidget();
    TakeFigure({1, 0});
    MovePointer(OnScreen({1, 1}));
    Step();
    const std::vector<FSwapRecord>& Swaps = Flow().SwapComponent->SwapQueue;
    ASSERT_EQ(Swaps.size(), 1u);
    EXPECT_EQ(Swaps[0].First.Figure, FigureAt({1, 0}));
    EXPECT_EQ(Swaps[0].Second.Figure, FigureAt({1, 1}));
    EXPECT_EQ(Combo.CurrentCombo, 0);
    EXPECT_EQ(Combo.ComboCountdown, 1) << "StartComboCount, before the swap has finished";
    EXPECT_NE(std::find(WidgetCalls.begin(), WidgetCalls.end(), "SetCombo 0 5"), WidgetCalls.end());
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(InputReactComponentTest, ADragPastTheDistanceTriesTheSwapFromWhereItBegan)
{
    struct FCase
    {
        FVector2D Offset;
        // Where the swap was tried, when it was.
        std::optional<FIntPoint> Target;
    };
    StartFlow(NoRunBoard, "/Game/Data/DA_FlowDrag");
    // 3 across and 4 down is a drag of 5 down the screen: toward row + 1.
    for (const FCase& Case : {FCase{{5.f, 0.f}, FIntPoint{2, 1}}, FCase{{4.9f, 0.f}, std::nullopt},
                              FCase{{3.f, 4.f}, FIntPoint{1, 2}}})
    {
        SCOPED_TRACE(Format("drag {} {}", Case.Offset.X, Case.Offset.Y));
        const size_t Seen = EffectsOf(FigureAt({1, 1})).size();
        TakeFigure({1, 1});
        MovePointer(OnScreen({1, 1}) + Case.Offset);
        Step();
        EXPECT_EQ(EffectsSince({1, 1}, Seen),
                  Case.Target ? RefusedToward(*Case.Target) : std::vector<std::string>{"select"});
        Settle();
    }
}

TEST_F(InputReactComponentTest, AReleaseDropsTheSelectionUnlessTheDataKeepsIt)
{
    for (const bool bKept : {false, true})
    {
        SCOPED_TRACE(bKept ? "kept" : "dropped");
        StartFlow(NoRunBoard, bKept ? "/Game/Data/DA_FlowKeepSelection" : "/Game/Data/DA_Flow");
        TakeFigure({1, 1});
        PressPointer(IE_Released);
        Step();
        MovePointer(OnScreen({2, 1}));
        Step();
        EXPECT_EQ(Flow().SwapComponent->FailedSwapQueue.size(), bKept ? 1u : 0u);
        MatchFlow.reset();
    }
}

TEST_F(InputReactComponentTest, AnExplodeFigureIsQueuedWithTheComboAsItStandsAndKeepsTheSelection)
{
    StartFlow({"R*B", "YPR", "GBY"});
    Flow().ComboComponent->AccumulatedCombo = 2;
    PressAt({0, 0});
    PressAt({1, 0});
    const FExplosionComponent& Explosion = *Flow().ExplosionComponent;
    EXPECT_EQ(Explosion.PendingExplosions, std::vector<AFigure*>{FigureAt({1, 0})});
    EXPECT_EQ(Explosion.AccumulatedComboCopy, 2);
    EXPECT_EQ(Explosion.MaxComboCopy, 5);
    EXPECT_EQ(Selected(), FigureAt({0, 0}));
}

TEST_F(InputReactComponentTest, NothingIsTakenWhileTheGameIsPausedOrTheBoardMoves)
{
    StartFlow(NoRunBoard);
    UGameplayStatics::SetGamePaused(World, true);
    PressAt({1, 1});
    EXPECT_EQ(Selected(), nullptr) << "paused";
    UGameplayStatics::SetGamePaused(World, false);

    // A refused swap plays for the swap's time; no figure is taken meanwhile.
    TakeFigure({1, 1});
    MovePointer(OnScreen({2, 1}));
    Step();
    PressPointer(IE_Released);
    PressAt({0, 0});
    EXPECT_EQ(Selected(), nullptr) << "while a swap plays";
}

TEST_F(InputReactComponentTest, TheDataMayLetAFigureBeTakenWhileASwapPlays)
{
    StartFlow(NoRunBoard, "/Game/Data/DA_FlowSelectWhileSwapping");
    TakeFigure({1, 1});
    MovePointer(OnScreen({2, 1}));
    Step();
    PressPointer(IE_Released);
    ASSERT_TRUE(Flow().SwapComponent->IsSwapping());
    PressAt({0, 0});
    EXPECT_EQ(Selected(), FigureAt({0, 0}));
}

// Pooled figures are hidden where they stood; a press there finds no figure on the board.
TEST_F(InputReactComponentTest, APressOnAPooledFigureTakesNothing)
{
    StartFlow(NoRunBoard);
    AFigure* Pooled = FigureAt({1, 1});
    Pooled->SetActorHiddenInGame(true);
    Figures->ReturnToPool(Pooled);
    PressAt({1, 1});
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(InputReactComponentTest, ItsBindingsEndWithIt)
{
    StartFlow(NoRunBoard);
    auto* Player = Cast<AVantorPlayerController>(World->GetFirstPlayerController());
    AFigure* Figure = FigureAt({1, 1});
    ASSERT_TRUE(Player->OnInputEvent.IsBound());
    ASSERT_TRUE(Figure->FigureReleasedEvent.IsBound());
    ASSERT_TRUE(Figures->FigureSpawnedEvent.IsBound());
    MatchFlow.reset();
    EXPECT_FALSE(Player->OnInputEvent.IsBound());
    EXPECT_FALSE(Figure->FigureReleasedEvent.IsBound());
    EXPECT_FALSE(Figures->FigureSpawnedEvent.IsBound());
    // Input that reaches what the component listened to finds nobody.
    PressAt({1, 1});
    PressPointer(IE_Released);
    Step();
}
