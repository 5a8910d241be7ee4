/*
 * Plays particle systems in a ticking world and checks how many particles live in a given frame
 * and what becomes of the component when its system is done. A test fills a system's Emitters,
 * spawns it with Play and moves time on with Tick, which also collects garbage. A finished
 * component is destroyed, released to the world's UFXSystemPool or kept empty, depending on how it
 * was spawned. The random source is replaced where the particles' motion must repeat.
 */
#include "../world/WorldTestSupport.h"

#include "core/Log.h"
#include "core/Math.h"
#include "fx/FXStatics.h"
#include "fx/FXSystemPool.h"
#include "fx/ParticleSystem.h"
#include "fx/ParticleSystemComponent.h"

#include <functional>

namespace
{
// A power of two, so steps add up in a float without rounding: 16 of them are exactly 0.25 s. That
// is why the tests can name the very frame in which something ends.
constexpr float Step = 1.f / 64.f;

// Minimum and maximum lifetime are equal, so chance cannot move the frame in which a particle
// dies. The speed stays a range, so different seeds give different motion.
FParticleEmitter Burst(int32 Count, float Lifetime)
{
    FParticleEmitter Emitter;
    Emitter.BurstCount = Count;
    Emitter.Lifetime = {Lifetime, Lifetime};
    Emitter.Speed = {10.f, 100.f};
    return Emitter;
}
} // namespace

// Systems played in a world that ticks by 1/64 s, as the engine's frames do.
class ParticleSystemTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        World->InitializeSubsystems();
        Context = World->SpawnActor<AActor>();
        World->BeginPlay();
    }
    void TearDown() override
    {
        // The systems have no owner, so they are marked here and do not depend on the world's end.
        for (UParticleSystem* System : {Sparks, Other})
        {
            System->MarkPendingKill();
        }
        FWorldTest::TearDown();
    }
    // By default the component destroys itself when its system is done and does not go to the
    // pool.
    UParticleSystemComponent* Play(UParticleSystem* System, bool bAutoDestroy = true,
                                   EPSCPoolMethod Pooling = EPSCPoolMethod::None)
    {
        return UFXStatics::SpawnEmitterAtLocation(Context, System, {100.f, 0.f, 50.f}, FRotator(),
                                                  {1.f, 1.f, 1.f}, bAutoDestroy, Pooling);
    }
    void Tick(int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(Step);
        }
        // Frees what was destroyed during these frames. A raw component pointer may be held across
        // Tick only while the component is playing, kept or pooled; the tests that expect it to go
        // hold a weak one.
        CollectGarbage();
    }

    AActor* Context = nullptr;
    UParticleSystem* Sparks = NewObject<UParticleSystem>();
    UParticleSystem* Other = NewObject<UParticleSystem>();
};

TEST_F(ParticleSystemTest, ABurstShowsAtOnceLivesItsLifetimeAndTheComponentThenGoes)
{
    Sparks->Emitters = {Burst(10, 0.5f)};
    TWeakObjectPtr<UParticleSystemComponent> Emitter = Play(Sparks);
    ASSERT_TRUE(Emitter.IsValid());
    EXPECT_EQ(Emitter->GetSimulation().GetParticles().size(), 10u) << "the frame it is spawned";
    // A lifetime of 0.5 s is 32 frames: after 31 the particles are 31/64 s old, and the next step
    // ends them.
    Tick(31);
    EXPECT_EQ(Emitter->GetSimulation().GetParticles().size(), 10u) << "one frame before their end";
    EXPECT_TRUE(Emitter->IsActive());
    Tick(1);
    EXPECT_FALSE(Emitter.IsValid()) << "done and auto-destroyed";
}

TEST_F(ParticleSystemTest, ARateMakesParticlesFrameByFrameForItsDuration)
{
    FParticleEmitter Stream = Burst(0, 0.25f);
    Stream.SpawnRate = 64.f;
    Stream.EmitterDuration = 0.5f;
    Sparks->Emitters = {Stream};
    TWeakObjectPtr<UParticleSystemComponent> Emitter = Play(Sparks);
    // One particle a frame, each living 16 frames; the rate stops after 32 frames.
    const std::pair<int32, size_t> CountAfterFrames[] = {{1, 1},   {10, 10}, {16, 16},
                                                         {32, 16}, {40, 8},  {47, 1}};
    // A particle born in frame n is still there after frame f while f - n is below 16. After 40
    // frames those are the ones born in frames 25 to 32, eight in all; after 47 only the one from
    // frame 32 is left. Done holds the frames already played, so each row ticks just the
    // difference.
    int32 Done = 0;
    for (const auto& [Frames, Count] : CountAfterFrames)
    {
        Tick(Frames - Done);
        Done = Frames;
        ASSERT_TRUE(Emitter.IsValid()) << Frames;
        EXPECT_EQ(Emitter->GetSimulation().GetParticles().size(), Count) << "after " << Frames << " frames";
    }
    Tick(1);
    EXPECT_FALSE(Emitter.IsValid());
}

TEST_F(ParticleSystemTest, ParticlesStandStillWhileThePauseLasts)
{
    FParticleEmitter Falling = Burst(1, 1.f);
    Falling.Gravity = 100.f;
    Sparks->Emitters = {Falling};
    UParticleSystemComponent* Emitter = Play(Sparks);
    Tick(4);
    // A copy, because the ticks that follow would change the particle behind a reference.
    const FParticle Before = Emitter->GetSimulation().GetParticles()[0];
    World->SetPaused(true);
    // Far more than the 64 frames the particle lives, so if time leaked through the pause it would
    // be gone altogether.
    Tick(200);
    const FParticle After = Emitter->GetSimulation().GetParticles()[0];
    EXPECT_EQ(After.Age, Before.Age);
    EXPECT_EQ(After.Position, Before.Position);
    World->SetPaused(false);
    Tick(1);
    EXPECT_GT(Emitter->GetSimulation().GetParticles()[0].Age, Before.Age);
}

TEST_F(ParticleSystemTest, WhatEndsAComponentWhenItsSystemIsDone)
{
    // The last two fields tell what must hold once the burst has died. They are never both true: a
    // pooled component stays alive, hidden, for the next spawn.
    struct FCase
    {
        const char* Name;
        bool bAutoDestroy;
        EPSCPoolMethod Pooling;
        bool bDestroyed;
        bool bPooled;
    };
    const FCase Cases[] = {
        {"auto destroy", true, EPSCPoolMethod::None, true, false},
        {"auto release", false, EPSCPoolMethod::AutoRelease, false, true},
        {"auto release wins over auto destroy", true, EPSCPoolMethod::AutoRelease, false, true},
        {"neither: kept, empty", false, EPSCPoolMethod::None, false, false},
    };
    for (const FCase& Case : Cases)
    {
        // A system of its own, so that no case reuses what an earlier one left in the pool.
        auto* System = NewObject<UParticleSystem>(World);
        System->Emitters = {Burst(3, 0.25f)};
        UFXSystemPool* Pool = World->GetSubsystem<UFXSystemPool>();
        // The pool is shared by the cases and keeps what they released, so its growth is checked
        // and not its total.
        const size_t FreeBefore = Pool->GetNumFree();
        TWeakObjectPtr<UParticleSystemComponent> Emitter = Play(System, Case.bAutoDestroy, Case.Pooling);
        // 16 frames are the whole 0.25 s of the burst, so the system is done when this returns.
        Tick(16);
        EXPECT_EQ(!Emitter.IsValid(), Case.bDestroyed) << Case.Name;
        EXPECT_EQ(Pool->GetNumFree() - FreeBefore, Case.bPooled ? 1u : 0u) << Case.Name;
        if (Emitter.IsValid())
        {
            EXPECT_FALSE(Emitter->IsActive()) << Case.Name;
            EXPECT_TRUE(Emitter->GetSimulation().GetParticles().empty()) << Case.Name;
            EXPECT_EQ(Emitter->IsVisible(), !Case.bPooled) << Case.Name << ": a pooled one is hidden";
        }
    }
}

TEST_F(ParticleSystemTest, AReleasedComponentPlaysItsSystemAgainFreshFromThePool)
{
    Sparks->Emitters = {Burst(3, 0.25f)};
    Other->Emitters = {Burst(2, 0.25f)};
    UParticleSystemComponent* First = Play(Sparks, true, EPSCPoolMethod::AutoRelease);
    // Set during the first use only; the checks at the end expect the reused component to have no
    // colour parameters and a priority of 0 again.
    First->SetColorParameter("Color", {1.f, 0.f, 0.f, 1.f});
    First->SetTranslucentSortPriority(6);
    Tick(16);
    ASSERT_FALSE(First->IsVisible());

    // Neither of these two spawns may take the pooled component. It has to be still free for the
    // third, which asks for the same system with the same pooling.
    EXPECT_NE(Play(Other, true, EPSCPoolMethod::AutoRelease), First) << "another system";
    EXPECT_NE(Play(Sparks, true, EPSCPoolMethod::None), First) << "not pooled";
    UParticleSystemComponent* Again = UFXStatics::SpawnEmitterAtLocation(
        Context, Sparks, {7.f, 8.f, 9.f}, FRotator(), {2.f, 2.f, 2.f}, true, EPSCPoolMethod::AutoRelease);
    ASSERT_EQ(Again, First);
    EXPECT_TRUE(Again->IsVisible());
    EXPECT_TRUE(Again->IsActive());
    EXPECT_EQ(Again->GetSimulation().GetParticles().size(), 3u);
    EXPECT_EQ(Again->GetComponentLocation(), FVector(7.f, 8.f, 9.f));
    EXPECT_EQ(Again->GetComponentTransform().Scale3D, FVector(2.f, 2.f, 2.f));
    EXPECT_TRUE(Again->GetColorParameters().IsEmpty());
    EXPECT_EQ(Again->GetTranslucentSortPriority(), 0);
}

TEST_F(ParticleSystemTest, ComponentsLeftInThePoolOrPlayingGoWithTheWorld)
{
    Sparks->Emitters = {Burst(3, 0.25f)};
    TWeakObjectPtr<UParticleSystemComponent> Pooled = Play(Sparks, true, EPSCPoolMethod::AutoRelease);
    Tick(16);
    // Without pooling it leaves Pooled where it is, and without auto destroy it would not end by
    // itself, so it is the world's cleanup that must remove it.
    TWeakObjectPtr<UParticleSystemComponent> Playing = Play(Sparks, false, EPSCPoolMethod::None);
    Play(Other);
    World->CleanupWorld();
    CollectGarbage();
    EXPECT_FALSE(Pooled.IsValid());
    EXPECT_FALSE(Playing.IsValid());
}

TEST_F(ParticleSystemTest, EachSpawnDrawsOneSeedSoTheSameSeedShowsTheSameParticles)
{
    Sparks->Emitters = {Burst(20, 1.f)};
    // Returns the particles' positions after 8 frames with every random draw answered by Seed. The
    // emitters of earlier calls are still playing then, since they last 64 frames and the four
    // calls take 32. The count of one therefore also shows that a running system draws nothing
    // more.
    auto Positions = [this](int32 Seed)
    {
        int32 Draws = 0;
        FScopedRandomSource Source(
            [&]
            {
                ++Draws;
                return Seed;
            });
        UParticleSystemComponent* Emitter = Play(Sparks);
        Tick(8);
        EXPECT_EQ(Draws, 1) << "one draw per system, whatever its particles";
        std::vector<FVector2D> Result;
        for (const FParticle& Particle : Emitter->GetSimulation().GetParticles())
        {
            Result.push_back(Particle.Position);
        }
        return Result;
    };
    EXPECT_EQ(Positions(7), Positions(7));
    EXPECT_NE(Positions(7), Positions(8));

    int32 Draws = 0;
    FScopedRandomSource Source(
        [&]
        {
            ++Draws;
            return 1;
        });
    Play(nullptr);
    EXPECT_EQ(Draws, 0) << "nothing spawned, nothing drawn";
}

TEST_F(ParticleSystemTest, CountsAndRangesOutOfBoundsAreBroughtIntoThemWithAWarning)
{
    // Three faults in one emitter: a burst above the limit, a negative rate, and a size whose Min
    // is greater than its Max.
    FParticleEmitter Wrong = Burst(1000000, 1.f);
    Wrong.SpawnRate = -5.f;
    Wrong.Size = {30.f, 10.f};
    Sparks->Emitters = {Wrong};
    FLogCapture Log;
    // Called by hand, as the emitter was assigned in code and not loaded. It corrects the system's
    // own emitters; Wrong was copied into them and keeps its values.
    Sparks->PostLoad();
    EXPECT_EQ(Sparks->Emitters[0].BurstCount, FParticleEmitter::MaxParticles);
    EXPECT_EQ(Sparks->Emitters[0].SpawnRate, 0.f);
    // The two ends are swapped, not clamped: 30 and 10 become 10 and 30.
    EXPECT_EQ(Sparks->Emitters[0].Size.Min, 10.f);
    EXPECT_EQ(Sparks->Emitters[0].Size.Max, 30.f);
    EXPECT_TRUE(Log.Contains("Emitters[0].BurstCount 1000000 is out of range"));
    EXPECT_TRUE(Log.Contains("Emitters[0].Size has Min above Max"));
    UParticleSystemComponent* Emitter = Play(Sparks);
    EXPECT_EQ(Emitter->GetSimulation().GetParticles().size(),
              static_cast<size_t>(FParticleEmitter::MaxParticles));
}
