/*
 * Follows a match flow through its life on a small board written as text. CreateFlow chooses the
 * flow by the class of its data, Init hands over the two grids, Start makes the components, the
 * registry and the ticker and fills the board, and deleting the flow ends them all. Most tests
 * begin with the fixture's StartFlow, while those about a single stage build MatchFlow by hand.
 * The rules then run through Step, in frames of 1/64 s, and the tests set and read the components'
 * state directly. The registry and the combo lookup are reached through static calls, so the tests
 * also check that nothing of a deleted flow is left there.
 */
#include "game/rules/Flow_Match.h"

#include "game/data/ComboSource.h"
#include "game/data/FigureSetData.h"
#include "game/data/FlowData_Match.h"
#include "game/rules/BoosterComponent.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/FlowTicker.h"
#include "game/rules/InputReactComponent.h"
#include "game/rules/MatchComponent.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/services/SettingsSubsystem.h"
#include "game/support/BoardFixture.h"
#include "world/World.h"

namespace
{
class FlowTest : public FBoardTest
{
protected:
    // Adds flow data that differs in its ExplosionData, from which a flow starts with nine
    // components instead of ten.
    void WriteContent() override { WriteFlowData("DA_FlowWithoutExplosion", {{"ExplosionData", ""}}); }

    // Weak references to the components, for seeing them go.
    std::vector<std::weak_ptr<FFlowComponent>> Watched() const { return Flow().Components; }

    // The registry's twelve slots, filled or not, in the registry's order.
    static std::vector<bool> FilledSlots(const FComponentRegistry& Registry)
    {
        // The slots are weak, so one that was never set and one whose component has gone both
        // count as empty. Counted from 0, quest is 3, flow timer 4 and game over 10, the three
        // false entries expected after Start.
        return {!Registry.FallingComponent.expired(),   !Registry.SwapComponent.expired(),
                !Registry.ComboComponent.expired(),     !Registry.QuestComponent.expired(),
                !Registry.FlowTimerComponent.expired(), !Registry.MatchComponent.expired(),
                !Registry.ScoreComponent.expired(),     !Registry.DestroyComponent.expired(),
                !Registry.SelectComponent.expired(),    !Registry.ExplosionComponent.expired(),
                !Registry.GameOverComponent.expired(),  !Registry.BoosterComponent.expired()};
    }
};

// Each row and each column holds three different colours, so no line matches at the start and a
// test can expect the board unchanged after some frames.
const std::vector<std::string> SmallBoard = {"RGB", "GBR", "BRG"};
} // namespace

TEST_F(FlowTest, OnlyMatchFlowDataMakesAFlow)
{
    EXPECT_EQ(CreateFlow(nullptr, Game), nullptr);
    // Data of the base class is refused like null: it carries no rules to make components from.
    EXPECT_EQ(CreateFlow(NewObject<UFlowData>(), Game), nullptr);
    auto* Data = Assets->LoadObject<UFlowData_Match>("/Game/Data/DA_Flow");
    const std::unique_ptr<FFlow> Made = CreateFlow(Data, Game);
    const auto* Match = dynamic_cast<FFlow_Match*>(Made.get());
    ASSERT_NE(Match, nullptr);
    EXPECT_EQ(Match->Data.Get(), Data);
    EXPECT_EQ(Match->Owner.Get(), Game);
    EXPECT_TRUE(Match->Components.empty()) << "nothing is made before Start";
    EXPECT_EQ(Match->Ticker, nullptr);
}

TEST_F(FlowTest, StartMakesRegistersAndLinksTheComponentsInTheirOrder)
{
    StartFlow(SmallBoard);
    const FFlow_Match& Match = Flow();
    // The order in which Start makes them, which differs from the registry's: destroy is third
    // here but eighth there. InputReactComponent comes last and has no registry slot at all.
    const std::vector<FFlowComponent*> Expected = {
        Match.FallingComponent.get(),   Match.SwapComponent.get(),  Match.DestroyComponent.get(),
        Match.SelectComponent.get(),    Match.ComboComponent.get(), Match.MatchComponent.get(),
        Match.ExplosionComponent.get(), Match.ScoreComponent.get(), Match.BoosterComponent.get(),
        Match.InputReactComponent.get()};
    std::vector<FFlowComponent*> Made;
    // The list holds weak references while the flow's members own the components, so each entry is
    // locked before use.
    for (const std::weak_ptr<FFlowComponent>& Entry : Match.Components)
    {
        const std::shared_ptr<FFlowComponent> Component = Entry.lock();
        ASSERT_NE(Component, nullptr);
        EXPECT_EQ(Component->Grid.lock(), Match.Grid);
        EXPECT_EQ(Component->FigureGrid.lock(), Match.FigureGrid);
        Made.push_back(Component.get());
    }
    EXPECT_EQ(Made, Expected);
    ASSERT_NE(Match.Registry, nullptr);
    EXPECT_TRUE(Match.Registry->IsCurrent());
    // The static Get has to lead to this flow's own registry, as that is how code without a
    // pointer to the flow finds its components.
    EXPECT_EQ(&FComponentRegistry::Get(), Match.Registry.get());
    EXPECT_EQ(FilledSlots(*Match.Registry),
              (std::vector<bool>{true, true, true, false, false, true, true, true, true, true, false, true}))
        << "the rules of the level's end are not made by this flow";
    EXPECT_EQ(Match.Registry->MatchComponent.lock(), Match.MatchComponent);
    ASSERT_NE(Match.Ticker, nullptr);
    EXPECT_TRUE(Match.Ticker->bEnabled);
    EXPECT_EQ(Match.Ticker->MatchComponent, Match.MatchComponent.get());
    EXPECT_EQ(Match.Ticker->InputReactComponent, Match.InputReactComponent.get());
    // A rule this flow does not make is a null pointer in the ticker, not a missing ticker.
    EXPECT_EQ(Match.Ticker->GameOverComponent, nullptr);
    EXPECT_EQ(IComboSourceLookup::FindCurrent(), Match.ComboComponent) << "figures see the flow's combo";
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

// The flow's own fill runs after every Init and before the ticker runs: a figure spawned by it finds the
// components linked, the registry complete and the rules not yet ticking.
TEST_F(FlowTest, TheBoardIsFilledBetweenTheComponentsInitAndTheFirstRuleFrame)
{
    // Three rows of four empty cells, hence the 12 spawns expected below.
    Grid = std::make_shared<FTextGrid>(std::vector<std::string>{"....", "....", "...."});
    Figures = std::make_shared<FFigureGrid>(Assets->LoadObject<UFigureSetData>("/Game/Data/DA_Set"), Game);
    MatchFlow =
        std::make_unique<FFlow_Match>(Assets->LoadObject<UFlowData_Match>("/Game/Data/DA_Flow"), Game);
    MatchFlow->Init(Grid, Figures);
    int32 Spawned = 0;
    // Added between Init and Start, because the fill happens inside Start and would be missed by a
    // later listener.
    Figures->FigureSpawnedEvent.AddLambda(
        [&](AFigure*)
        {
            ++Spawned;
            // Inside the lambda a failed ASSERT leaves just the lambda, which is enough to keep
            // the next line from using a null ticker.
            ASSERT_NE(Flow().Ticker, nullptr);
            EXPECT_FALSE(Flow().Ticker->bEnabled);
            EXPECT_EQ(Flow().InputReactComponent->FigureGrid.lock(), Figures);
            EXPECT_EQ(FComponentRegistry::Get().ScoreComponent.lock(), Flow().ScoreComponent);
        });
    MatchFlow->Start();
    // No Step has run yet, so all twelve figures come from Start itself.
    EXPECT_EQ(Spawned, 12);
    EXPECT_EQ(Rows()[0].find('.'), std::string::npos);
    EXPECT_TRUE(Flow().Ticker->bEnabled);
}

TEST_F(FlowTest, ALeftOutComponentHasNoMemberEntryOrSlotAndItsStepsAreSkipped)
{
    StartFlow(SmallBoard, "/Game/Data/DA_FlowWithoutExplosion");
    EXPECT_EQ(Flow().ExplosionComponent, nullptr);
    EXPECT_EQ(Flow().Components.size(), 9u);
    EXPECT_TRUE(FComponentRegistry::Get().ExplosionComponent.expired());
    EXPECT_EQ(Flow().Ticker->ExplosionComponent, nullptr);
    // Runs the ticker for four frames with its explosion pointer null; the other rules have to go
    // on and leave the board as it was.
    Step(4);
    EXPECT_EQ(Rows(), SmallBoard);
}

TEST_F(FlowTest, StartWithoutItsDataMakesNothingAndFillsNothing)
{
    Grid = std::make_shared<FTextGrid>(std::vector<std::string>{"...", "..."});
    Figures = std::make_shared<FFigureGrid>(Assets->LoadObject<UFigureSetData>("/Game/Data/DA_Set"), Game);
    // Built directly, since CreateFlow gives no flow for null data.
    MatchFlow = std::make_unique<FFlow_Match>(nullptr, Game);
    MatchFlow->Init(Grid, Figures);
    MatchFlow->Start();
    EXPECT_TRUE(Flow().Components.empty());
    EXPECT_EQ(Flow().Ticker, nullptr);
    EXPECT_EQ(Flow().Registry, nullptr);
    EXPECT_TRUE(Figures->Figures.IsEmpty());
}

TEST_F(FlowTest, InitWithAMissingGridKeepsNeither)
{
    MatchFlow =
        std::make_unique<FFlow_Match>(Assets->LoadObject<UFlowData_Match>("/Game/Data/DA_Flow"), Game);
    PlaceBoard(SmallBoard);
    // The flow takes both grids or neither, so a missing figure grid also drops the board grid
    // passed with it.
    MatchFlow->Init(Grid, nullptr);
    EXPECT_EQ(Flow().Grid, nullptr);
    EXPECT_EQ(Flow().FigureGrid, nullptr);
}

TEST_F(FlowTest, DeletingTheFlowEndsItsRegistryComponentsAndTicker)
{
    StartFlow(SmallBoard);
    // Copied before the reset, as the flow's own list goes with it. Weak references do not keep
    // the components alive, so they can show that nothing else does.
    const std::vector<std::weak_ptr<FFlowComponent>> Components = Watched();
    MatchFlow.reset();
    for (const std::weak_ptr<FFlowComponent>& Component : Components)
    {
        EXPECT_TRUE(Component.expired());
    }
    EXPECT_EQ(FilledSlots(FComponentRegistry::Get()), std::vector<bool>(12, false))
        << "a fresh registry, never the one that went";
    EXPECT_EQ(IComboSourceLookup::FindCurrent(), nullptr);
    // A ticker left behind in the world would run here with pointers to components that are gone.
    Step(2);
    EXPECT_EQ(Rows(), SmallBoard) << "the ticker went with its flow";
}

TEST_F(FlowTest, ThePausedWorldHoldsEveryRuleTimer)
{
    StartFlow(SmallBoard);
    FSwapComponent& Swap = *Flow().SwapComponent;
    // Queued by hand with 0.5 s on its timer, so no real swap has to be played and refused first.
    Swap.FailedSwapQueue.push_back({FigureAt({0, 0}), std::nullopt, 0.5f, 0.5f});
    World->SetPaused(true);
    Step(8);
    EXPECT_EQ(Swap.FailedSwapQueue.at(0).Timer, 0.5f);
    World->SetPaused(false);
    Step(8);
    // Eight frames of 1/64 s are 0.125 s, and 0.5 - 0.125 = 0.375. These values are exact in a
    // float, so a plain comparison will do.
    EXPECT_EQ(Swap.FailedSwapQueue.at(0).Timer, 0.375f);
    // 24 frames are the remaining 0.375 s, which brings the timer to exactly 0; the entry has to
    // go at 0 and not a frame later.
    Step(24);
    EXPECT_TRUE(Swap.FailedSwapQueue.empty()) << "a refused swap expires after its time";
}

TEST_F(FlowTest, TheExplosionCopiesAreResetOnceBothDestroyQueuesAreEmpty)
{
    StartFlow(SmallBoard);
    FExplosionComponent& Explosion = *Flow().ExplosionComponent;
    FDestroyComponent& Destroy = *Flow().DestroyComponent;
    // Any values but 0 would do: they make a reset visible.
    Explosion.AccumulatedComboCopy = 3;
    Explosion.MaxComboCopy = 5;
    Explosion.InProgressFigures = {FigureAt({1, 1})};
    // Ten seconds is far longer than the frames stepped here, so this group keeps a destroy in
    // progress until the test clears it.
    Destroy.DelayedDestroyGroups.push_back(
        {{FFigureRef(FigureAt({2, 2}))}, 10.f, 10.f, EDestroyContext::Default, {}});
    Destroy.bGroupFinished = true;
    Step();
    EXPECT_FALSE(Destroy.bGroupFinished) << "cleared at the start of every destroy step";
    EXPECT_EQ(Explosion.AccumulatedComboCopy, 3) << "a waiting destroy keeps the copy";
    EXPECT_EQ(Explosion.InProgressFigures.size(), 1u);
    Destroy.DelayedDestroyGroups.clear();
    // Queued in the same breath as the waiting group is cleared. In the next frame the explosion
    // runs and starts destroys of its own, so the copies must not be reset in between.
    Explosion.PendingExplosions = {FigureAt({1, 1})};
    Step();
    EXPECT_TRUE(Explosion.PendingExplosions.empty()) << "every queued explosion was run";
    EXPECT_EQ(Explosion.AccumulatedComboCopy, 3) << "the explosion's own destroys keep the copy";
    // Limited to 64 frames, one second, so a destroy that does not end fails the ASSERT below
    // instead of hanging the test.
    for (int32 Frame = 0; Frame < 64 && Destroy.HasDestroyInProgress(); ++Frame)
    {
        Step();
    }
    ASSERT_FALSE(Destroy.HasDestroyInProgress());
    // No further Step comes after the loop: the reset belongs to the same frame in which the last
    // destroy ends.
    EXPECT_EQ(Explosion.AccumulatedComboCopy, 0);
    EXPECT_EQ(Explosion.MaxComboCopy, 0);
    EXPECT_TRUE(Explosion.InProgressFigures.empty());
}

TEST_F(FlowTest, TheThemeMusicFollowsTheMusicSwitchWhileTheFlowLives)
{
    USettingsSubsystem* Settings = GetSettingsSubsystem(World);
    ASSERT_NE(Settings, nullptr);
    // Switched off before the flow starts, so that Start itself meets the switch in that state.
    Settings->SetMusicEnabled(false);
    StartFlow(SmallBoard);
    EXPECT_TRUE(Sounds().empty()) << "music off at the start plays nothing";
    Settings->SetMusicEnabled(true);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Theme"}));
    Settings->SetMusicEnabled(false);
    EXPECT_TRUE(Backend.GetSounds().back().bFinished) << "switching off stops the music";
    // Sounds still lists the stopped theme, so a second entry means a new sound was started and
    // the old one was not resumed.
    Settings->SetMusicEnabled(true);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Theme", "Theme"})) << "each time from its beginning";
    MatchFlow.reset();
    // The switch was left on above, so it goes off first to make switching it on a real change
    // that a listener would hear of.
    Settings->SetMusicEnabled(false);
    Settings->SetMusicEnabled(true);
    EXPECT_EQ(Sounds().size(), 2u) << "the listener went with the flow";
}

TEST_F(FlowTest, TheThemeMusicStartsWithTheFlowWhenMusicIsOn)
{
    StartFlow(SmallBoard);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Theme"}));
    // The theme has to loop, as the flow starts it once and a match may outlast it.
    EXPECT_TRUE(Backend.GetSounds().at(0).bLooping);
}
