#include "assets/AssetManager.h"
#include "assets/SoftObjectPtr.h"
#include "audio/AudioStatics.h"
#include "audio/SoundCue.h"
#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "fx/FXStatics.h"
#include "fx/ParticleSystem.h"
#include "fx/ParticleSystemComponent.h"
#include "game/board/FigureGrid.h"
#include "game/data/Figure.h"
#include "game/rules/Flow_Match.h"
#include "game/rules/SelectComponent.h"
#include "game/scene/Game.h"
#include "runtime/Engine.h"
#include "support/AllocationCounter.h"
#include "world/CameraShakeBase.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{
// The default level on a headless engine at 1/64 s, and the count of what its frames allocate.
class SteadyFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!AllocationCounter::IsCounting())
        {
            GTEST_SKIP() << "under the sanitizer, operator new is the sanitizer's and is not counted";
        }
    }

    // Whether the level started; the engine and its backend stay for the test.
    bool Start(std::optional<uint32> Seed = {})
    {
        const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
        auto Owned = std::make_unique<FHeadlessBackend>(1.f / 64.f);
        Backend = Owned.get();
        Engine.emplace(std::move(Owned), FEngineSetup{Project / "content", Project / "config", Seed});
        return Engine->Start();
    }

    // The allocations of Frames frames.
    std::uint64_t AllocationsOver(int Frames)
    {
        const std::uint64_t Before = AllocationCounter::Count();
        for (int Frame = 0; Frame < Frames; ++Frame)
        {
            Engine->Tick();
        }
        return AllocationCounter::Count() - Before;
    }

    FLogCapture Log;
    FHeadlessBackend* Backend = nullptr;
    std::optional<FEngine> Engine;
};
} // namespace

// Once the first frames have sized the frame's lists, a frame of the default level that nobody plays builds
// everything in memory that earlier frames left, so that play never waits for the allocator.
TEST_F(SteadyFrame, OfTheDefaultLevelAllocatesNothing)
{
    ASSERT_TRUE(Start()) << Log.Joined();
    constexpr int Frames = 100;
    AllocationsOver(Frames);
    EXPECT_EQ(AllocationsOver(Frames), 0u) << "allocations in " << Frames << " steady frames";
    EXPECT_GE(Engine->GetLastFrame().Quads.size(), 2u) << "the frames showed the level";
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

// Effects played again: a destroy burst taken back from the pool and a camera shake run the rest of their
// life after their first frame, drawn every frame, on the memory their earlier plays left (the frame
// description's recycled texture names settle over two plays). (Rumble is left out:
// the headless backend records every frame of it, which is its purpose.)
TEST_F(SteadyFrame, OfEffectsPlayedAgainAllocatesNothing)
{
    ASSERT_TRUE(Start()) << Log.Joined();
    UWorld* World = Engine->GetWorld();
    auto* Burst = FAssetManager::Get()->LoadObject<UParticleSystem>("/Game/FX/Particles/P_Destroy");
    UClass* Shake =
        TSoftClassPtr<UCameraShakeBase>("/Game/FX/Shakes/CS_Explode.CS_Explode_C").LoadSynchronous();
    ASSERT_TRUE(Burst != nullptr && Shake != nullptr);
    constexpr int Frames = 100;
    std::uint64_t During = 0;
    for (int Play = 0; Play < 3; ++Play)
    {
        UParticleSystemComponent* Particles = UFXStatics::SpawnEmitterAtLocation(
            World, Burst, {0.f, 5000.f, 0.f}, FRotator(), {1.f, 1.f, 1.f}, true, EPSCPoolMethod::AutoRelease);
        Particles->SetColorParameter("Color", {1.f, 0.2f, 0.2f, 1.f});
        UGameplayStatics::PlayWorldCameraShake(World, Shake, {}, 0.f, 100000.f);
        // The first frame may name the sprite's texture file where an earlier frame kept a shorter name.
        Engine->Tick();
        During = AllocationsOver(Frames - 1);
        EXPECT_FALSE(Particles->IsVisible()) << "the burst ended and went back to the pool";
    }
    EXPECT_EQ(During, 0u) << "allocations in " << Frames << " frames of effects played again";
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

// Sounds played again, one each frame: the headless backend records every play (it keeps each file once
// and has room for the recordings of a long game) and the audio device lists it, on memory earlier plays
// left.
TEST_F(SteadyFrame, OfSoundsPlayedAgainAllocatesNothing)
{
    ASSERT_TRUE(Start()) << Log.Joined();
    auto* Cue = FAssetManager::Get()->LoadObject<USoundCue>("/Game/Sounds/Cues/SC_ComboIncreased");
    ASSERT_NE(Cue, nullptr);
    constexpr int Frames = 100;
    std::uint64_t Before = 0;
    for (int Frame = 0; Frame < 2 * Frames; ++Frame)
    {
        Before = Frame == Frames ? AllocationCounter::Count() : Before;
        UAudioStatics::PlaySound2D(Engine->GetWorld(), Cue);
        Engine->Tick();
    }
    EXPECT_EQ(AllocationCounter::Count() - Before, 0u)
        << "allocations in " << Frames << " frames with a sound";
    EXPECT_GE(Backend->GetSounds().size(), 2u * Frames);
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

// A frame of play with the button held on a figure that the press selected (the level's data drops the
// selection on release): the cursor-over trace, the hover and drag steps and the selected figure's
// animation run every frame, on the memory earlier frames left.
TEST_F(SteadyFrame, OfPlayWithAFigureHeldUnderThePointerAllocatesNothing)
{
    ASSERT_TRUE(Start(20261226u)) << Log.Joined();
    UWorld* World = Engine->GetWorld();
    const FFlow_Match* Flow = nullptr;
    World->ForEachActor<AGame>([&Flow](AGame* Game) { Flow = dynamic_cast<FFlow_Match*>(Game->GetFlow()); });
    ASSERT_TRUE(Flow != nullptr && Flow->SelectComponent != nullptr && Flow->FigureGrid != nullptr);
    // The board fills first; then the pointer comes onto a figure, presses in the next frame, and the
    // selection settles in.
    constexpr int Frames = 100;
    AFigure* Held = nullptr;
    for (int Frame = 0; Frame < 2 * Frames; ++Frame)
    {
        if (Frame == Frames)
        {
            Held = Flow->FigureGrid->Figures.begin()->Key;
        }
        if (Held != nullptr && Frame <= Frames + 1)
        {
            FPlatformEvent Event;
            Event.Kind =
                Frame == Frames ? FPlatformEvent::EKind::PointerMove : FPlatformEvent::EKind::PointerDown;
            Event.Position = World->GetFirstPlayerController()->GetViewProjection()->WorldToScreen(
                Held->GetActorLocation());
            Backend->QueueEvent(Event);
        }
        Engine->Tick();
    }
    ASSERT_EQ(Flow->SelectComponent->SelectedFigure.Get(), Held) << "the press selected the figure";
    EXPECT_EQ(AllocationsOver(Frames), 0u) << "allocations in " << Frames << " frames of play";
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}
