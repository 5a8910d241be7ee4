/*
 * Follows a request to destroy figures from the call to the pool. A request with a delay marks its
 * figures and waits in DelayedDestroyGroups; one without, or one whose delay has passed, becomes a
 * timed group with effects and particles. When the timer ends the figures go to the pool, from
 * which the next frame's refill takes them. The tests count frames with Step, so they depend on
 * the destroy time of 0.15 s and on the order of work within a frame. They also check what a
 * request does to the selection and the explosions.
 */
#include "game/rules/DestroyComponent.h"

#include "core/Math.h"
#include "fx/FXSystemAsset.h"
#include "fx/FXSystemComponent.h"
#include "game/rules/BoardIdle.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/support/BoardFixture.h"
#include "world/BoxComponent.h"

namespace
{
// Every figure kind shows one particle of its own per context, tinted and placed on its layers.
class DestroyComponentTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        WriteInertRefills();
        for (const char* Name : {"P_Destroy", "P_Explode", "P_ExplodeAll"})
        {
            Content.Write(Format("FX/{}.json", Name), R"({"Class": "/Script/Engine.ParticleSystem"})");
        }
        // The three contexts differ in what they set: destroy has a scene and a translucent layer,
        // explode a scene layer only, explode-all neither. The expected tint is the colour times
        // the multiplier, 1 x 2, 0.5 x 2 and 0.25 x 4, which gives 2, 1, 1; the multiplier has no
        // fourth part and alpha stays 0.75.
        Content.Write("Data/DA_Visual.json", R"({"Class": "/Script/Vantor.FigureVisualData", "Properties": {
            "TextureData": "/Game/Data/DA_Texture",
            "ParticleOnDestroy": [{"Particle": {"Class": "/Script/Vantor.ParticleSystemData_Cascade",
                "Properties": {"Particle": "/Game/FX/P_Destroy"}}, "SceneLayer": "ExplosionFront",
                "TranslucentLayer": "ExplosionFront"}],
            "ParticleOnExplode": [{"Particle": {"Class": "/Script/Vantor.ParticleSystemData_Cascade",
                "Properties": {"Particle": "/Game/FX/P_Explode"}}, "SceneLayer": "Camera"}],
            "ParticleOnExplodeAll": [{"Particle": {"Class": "/Script/Vantor.ParticleSystemData_Cascade",
                "Properties": {"Particle": "/Game/FX/P_ExplodeAll"}}}],
            "ParticleColor": [1, 0.5, 0.25, 0.75],
            "ParticleColorMultiplier": [2, 2, 4]}})");
        // ExplosionFront stands in both tables: 20 becomes the particle's Y and 7 its sort
        // priority.
        Content.Write("Data/DA_Scene.json", R"({"Class": "/Script/Vantor.SceneData", "Properties": {
            "Alignment": [["Figure", 10], ["ExplosionFront", 20]],
            "TranslucentAlignment": [["ExplosionFront", 7]]}})");
        Content.Write("Data/DA_GameData.json", R"({"Class": "/Script/Vantor.GameData", "Properties": {
            "FlowData": "/Game/Data/DA_Flow", "FigureSetData": "/Game/Data/DA_Set",
            "ThemeData": "/Game/Data/DA_Theme", "AudioData": "/Game/Data/DA_Audio",
            "SceneData": "/Game/Data/DA_Scene"}})");
    }

    FDestroyComponent& Destroy() const { return *Flow().DestroyComponent; }
    // The particle systems spawned so far, by asset name.
    std::vector<std::string> ParticleNames() const
    {
        std::vector<std::string> Names;
        for (const FParticleSpawnRequest& Spawn : Particles())
        {
            Names.push_back(Spawn.System != nullptr ? Spawn.System->GetName() : "");
        }
        return Names;
    }

    // Refills land without a fallen-state pause.
    FScopedRandomSource Random{[] { return 0; }};
};

// A board whose figures all stand still: every column is full.
const std::vector<std::string> Board = {"RRRG", "GBYB", "BYGY"};
} // namespace

TEST_F(DestroyComponentTest, AMatchPlaysItsDestroyAndItsFiguresGoToThePoolAfterTheDestroyTime)
{
    StartFlow(Board);
    // Kept as pointers because the same actors come back after pooling, and the test tells them
    // apart by identity.
    const std::vector<AFigure*> Run = {FigureAt({0, 0}), FigureAt({1, 0}), FigureAt({2, 0})};
    Destroy().DestroyFigures(Run, EDestroyContext::Default);

    ASSERT_EQ(Destroy().DestroyGroups.size(), 1u);
    EXPECT_EQ(Destroy().DestroyGroups[0].Timer, 0.15f);
    ASSERT_EQ(ParticleNames(), (std::vector<std::string>{"P_Destroy", "P_Destroy", "P_Destroy"}));
    for (size_t Index = 0; Index < Run.size(); ++Index)
    {
        EXPECT_TRUE(Run[Index]->GetDestroying());
        EXPECT_EQ(EffectsOf(Run[Index]), std::vector<std::string>{"destroying true for 0.15"});
        const FParticleSpawnRequest& Spawn = Particles()[Index];
        const FVector Location = Run[Index]->GetActorLocation();
        EXPECT_EQ(Spawn.Location, Location) << "spawned where the figure stands";
        UFXSystemComponent* Particle = Spawn.Component.Get();
        ASSERT_NE(Particle, nullptr);
        EXPECT_EQ(Particle->GetComponentLocation(), FVector(Location.X, 20.f, Location.Z))
            << "moved to the depth of its scene layer";
        EXPECT_EQ(Particle->GetTranslucentSortPriority(), 7);
        const FLinearColor* Color = Particle->GetColorParameters().Find("Color");
        ASSERT_NE(Color, nullptr);
        EXPECT_EQ(*Color, FLinearColor(2.f, 1.f, 1.f, 0.75f)) << "RGB by the multiplier, alpha kept";
    }

    Step(9);
    EXPECT_EQ(FigureAt({0, 0}), Run[0]) << "0.15 s is nine frames and a part";
    EXPECT_FALSE(Destroy().bGroupFinished);
    Step();
    // The tenth frame only empties the cells; they stay open, as dots in Rows, until the next
    // frame's refill.
    EXPECT_TRUE(Destroy().bGroupFinished);
    EXPECT_TRUE(Destroy().DestroyGroups.empty());
    EXPECT_EQ(Rows()[0], "...G");
    EXPECT_EQ(Figures->Pool, Run);
    for (AFigure* Figure : Run)
    {
        EXPECT_TRUE(Figure->IsHidden());
        EXPECT_EQ(Figure->GetBoxCollision()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
        EXPECT_FALSE(Figure->GetDestroying());
        EXPECT_EQ(EffectsOf(Figure), (std::vector<std::string>{"destroying true for 0.15",
                                                               "destroying false for 0", "destroyed"}));
    }
    Step();
    EXPECT_EQ(Rows()[0], "PPPG") << "the pool refills the top row, the most recently pooled first";
    // The pool holds Run[0], Run[1], Run[2] and is emptied from the back, so Run[0] is taken last
    // and lands in its old cell.
    EXPECT_EQ(FigureAt({0, 0}), Run[0]);
    EXPECT_FALSE(Run[0]->IsHidden());
}

TEST_F(DestroyComponentTest, ADelayedRequestMarksItsFiguresAndStartsWhenTheDelayHasPassed)
{
    StartFlow(Board);
    AFigure* Figure = FigureAt({3, 0});
    FSelectComponent& Select = *Flow().SelectComponent;
    Select.Select(FigureAt({0, 0}));
    // The first number is the delay before the destroy starts, the second lengthens it once
    // started: 0.15 + 0.05 = 0.2 s, checked below as TotalTime.
    Destroy().DestroyFigures({Figure}, EDestroyContext::Explode, 0.25f, 0.05f);
    EXPECT_TRUE(Select.HasSelection()) << "a request without the selected figure leaves it selected";
    Destroy().DestroyFigures({FigureAt({0, 0})}, EDestroyContext::Explode, 0.25f, 0.05f);
    EXPECT_FALSE(Select.HasSelection()) << "deselected when asked, not when the delay has passed";
    EXPECT_TRUE(Figure->GetPreDestroying());
    EXPECT_FALSE(Figure->GetDestroying());
    EXPECT_TRUE(EffectsOf(Figure).empty());
    EXPECT_TRUE(Particles().empty());
    EXPECT_TRUE(Destroy().DestroyGroups.empty());

    Step(15);
    EXPECT_TRUE(Figure->GetPreDestroying()) << "0.25 s is sixteen frames";
    Step();
    EXPECT_TRUE(Destroy().DelayedDestroyGroups.empty());
    EXPECT_FALSE(Figure->GetPreDestroying());
    EXPECT_TRUE(Figure->GetDestroying());
    EXPECT_EQ(ParticleNames(), (std::vector<std::string>{"P_Explode", "P_Explode"}));
    ASSERT_EQ(Destroy().DestroyGroups.size(), 2u);
    EXPECT_EQ(Destroy().DestroyGroups[0].TotalTime, 0.2f);
    // Delayed requests are turned into groups before the running groups are counted down, so a new
    // group loses one FrameStep at once.
    EXPECT_EQ(Destroy().DestroyGroups[0].Timer, 0.2f - FrameStep) << "lowered in the frame it was made";
}

TEST_F(DestroyComponentTest, AnExplodeFigureInAMatchChainsItsExplosionWithoutTheMatchParticles)
{
    StartFlow({"R*RG", "GBYB", "BYGY"});
    AFigure* Bomb = FigureAt({1, 0});
    // The bomb is named twice on purpose: it is queued twice and counts twice in the group of
    // four, but shows no destroy particle, which leaves two for the plain figures.
    Destroy().DestroyFigures({FigureAt({0, 0}), Bomb, Bomb, FigureAt({2, 0})}, EDestroyContext::Default);
    EXPECT_EQ(Flow().ExplosionComponent->PendingExplosions, (std::vector<AFigure*>{Bomb, Bomb}))
        << "noted as often as it was named";
    EXPECT_EQ(ParticleNames(), (std::vector<std::string>{"P_Destroy", "P_Destroy"}));
    EXPECT_EQ(Destroy().DestroyGroups.at(0).Figures.size(), 4u) << "the record keeps every figure";

    // The figure that explodes is in progress: it is not queued again and shows its explosion's particles.
    FExplosionComponent& Explosion = *Flow().ExplosionComponent;
    // Emptied so that the check below sees only what the next request adds.
    Explosion.PendingExplosions.clear();
    Explosion.InProgressFigures = {FigureAt({3, 0})};
    Destroy().DestroyFigures({FigureAt({3, 0})}, EDestroyContext::Explode);
    EXPECT_TRUE(Explosion.PendingExplosions.empty());
    EXPECT_EQ(ParticleNames().back(), "P_Explode");
}

TEST_F(DestroyComponentTest, ARequestWithoutItsSiblingsOrFiguresOnTheBoardDoesNothing)
{
    StartFlow(Board);
    Destroy().DestroyFigures({}, EDestroyContext::Default);
    Destroy().DestroyFigures({nullptr}, EDestroyContext::Default);
    AFigure* Pooled = FigureAt({3, 0});
    Figures->Figures.Remove(Pooled);
    Figures->Pool.push_back(Pooled);
    // Given a delay, so a request wrongly accepted would also show as a mark on the figure. The
    // one check after it covers the empty list and the null figure as well.
    Destroy().DestroyFigures({Pooled}, EDestroyContext::Default, 0.5f);
    EXPECT_FALSE(Destroy().HasDestroyInProgress()) << "a pooled actor is not on the board";
    EXPECT_FALSE(Pooled->GetPreDestroying());

    // Only the destroy rule's link to its sibling is dropped; the figure in the next request is on
    // the board, so the refusal comes from the lost link.
    Destroy().SelectComponent.reset();
    Destroy().DestroyFigures({FigureAt({0, 0})}, EDestroyContext::Default);
    EXPECT_FALSE(Destroy().HasDestroyInProgress());
    EXPECT_FALSE(FigureAt({0, 0})->GetDestroying());
}

// A figure named by two records leaves the board once; a record that falls due after its figure was
// pooled and reused leaves the reused figure alone.
TEST_F(DestroyComponentTest, AFigureNamedByTwoRecordsIsTakenOffTheBoardOnce)
{
    struct FCase
    {
        const char* Name;
        std::optional<float> SecondDelay;
        float SecondExtraTime;
    };
    // The first record takes 0.15 s and the refill reuses the figure in frame 11. In the first
    // case the second record lasts 0.15 + 0.05 = 0.2 s, in the other it is only due to start after
    // 0.2 s, so both come to the figure after its reuse.
    const std::vector<FCase> Cases = {
        {"a match, then an explosion that ends later", std::nullopt, 0.05f},
        {"a match, then an explosion ring that starts after the figure was reused", 0.2f, 0.f},
    };
    for (const FCase& Case : Cases)
    {
        // The framework calls these two once per test; here they are called by hand so that the
        // case gets a fresh world and board.
        TearDown();
        SetUp();
        StartFlow(Board);
        AFigure* Figure = FigureAt({1, 0});
        Destroy().DestroyFigures({FigureAt({0, 0}), Figure, FigureAt({2, 0})}, EDestroyContext::Default);
        Destroy().DestroyFigures({Figure}, EDestroyContext::Explode, Case.SecondDelay, Case.SecondExtraTime);
        // Ten frames for the destroy time and one for the refill.
        Step(11);
        ASSERT_EQ(FigureAt({1, 0}), Figure) << Case.Name << ": pooled and reused by the refill";
        // Brings the total to 35 frames, past the 0.35 s that the delay and the destroy time of
        // the second case come to.
        Step(24);
        EXPECT_FALSE(Destroy().HasDestroyInProgress()) << Case.Name;
        EXPECT_EQ(FigureAt({1, 0}), Figure) << Case.Name;
        EXPECT_FALSE(Figure->IsHidden()) << Case.Name;
        EXPECT_FALSE(Figure->GetDestroying()) << Case.Name;
        EXPECT_FALSE(Figure->GetPreDestroying()) << Case.Name;
        EXPECT_EQ(std::count(EffectsOf(Figure).begin(), EffectsOf(Figure).end(), "destroyed"), 1)
            << Case.Name;
        EXPECT_EQ(Rows()[0], "PPPG") << Case.Name;
    }
}

TEST_F(DestroyComponentTest, AFigureNamedTwiceInOneRecordIsPooledOnce)
{
    StartFlow(Board);
    AFigure* Figure = FigureAt({3, 0});
    Destroy().DestroyFigures({Figure, Figure}, EDestroyContext::Default);
    // Stops before the eleventh frame, in which the refill would take the actor out of the pool
    // again. An actor pooled twice could be handed to two cells.
    Step(10);
    EXPECT_EQ(Figures->Pool, std::vector<AFigure*>{Figure});
    EXPECT_EQ(std::count(EffectsOf(Figure).begin(), EffectsOf(Figure).end(), "destroyed"), 1);
}

// Pooling ends everything the rules still hold of the figure: a waiting delayed destroy's mark, its
// fallen-state pause and the selection.
TEST_F(DestroyComponentTest, PoolingClearsWhatTheRulesStillHoldOfTheFigure)
{
    StartFlow(Board);
    AFigure* Figure = FigureAt({3, 0});
    FFallingComponent& Falling = *Flow().FallingComponent;
    Destroy().DestroyFigures({Figure}, EDestroyContext::Default);
    // Due after 1 s, so its mark is still set when the figure is pooled in frame 10.
    Destroy().DestroyFigures({Figure}, EDestroyContext::Explode, 1.f);
    Falling.FallenStateQueue.push_back({Figure, 5.f, 5.f});
    // The entry of a figure that stays shows that only the pooled one's is removed.
    Falling.FallenStateQueue.push_back({FigureAt({0, 0}), 5.f, 5.f});
    // Set directly and after the requests, because a request deselects its figures at once.
    Flow().SelectComponent->SelectedFigure = Figure;
    Step(10);
    ASSERT_FALSE(Figures->IsOnBoard(Figure));
    EXPECT_FALSE(Figure->GetPreDestroying());
    ASSERT_EQ(Falling.FallenStateQueue.size(), 1u);
    EXPECT_EQ(Falling.FallenStateQueue[0].Figure, FigureAt({0, 0}));
    EXPECT_FALSE(Flow().SelectComponent->HasSelection());
}

// The whole way of a match through the real flow: the swap ends, the run is destroyed, the figures above
// fall into its cells and the top row is refilled, until the board stands still and full again.
TEST_F(DestroyComponentTest, ASwapThatMatchesEndsOnAFullBoardThatStandsStill)
{
    StartFlow({"GRBY", "RGRR"});
    Flow().SwapComponent->StartSwap(FigureAt({1, 0}), FigureAt({1, 1}));
    // By now the swap is over and the run is being destroyed: the particles are out but the four
    // figures still stand in their cells.
    Step(16);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"GGBY", "RRRR"}));
    EXPECT_EQ(ParticleNames(), std::vector<std::string>(4, "P_Destroy"));
    Step(64);
    EXPECT_TRUE(IsBoardIdle(Flow().SwapComponent.get(), &Destroy(), Flow().FallingComponent.get()));
    // The old top row has fallen by one, and the refill above it, four alike, starts no match.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PPPP", "GGBY"}));
    EXPECT_EQ(Figures->Pool.size(), 0u) << "the refill took the four pooled actors back";
}
