/*
 * Drives 2D sound playback from cue asset to output without any sound hardware. The tests start
 * sounds through UAudioStatics and then compare two views of them: the device's list of active
 * sounds, which shrinks as sounds end, and the backend's record, which keeps ended sounds so that
 * an index there follows the order of the play calls. Time moves only when the fixture ticks the
 * world, so how long a sound lasts is a matter of counting frames.
 */
#include "audio/AudioDevice.h"
#include "assets/AssetManager.h"
#include "audio/AudioAssets.h"
#include "audio/AudioDeviceManager.h"
#include "audio/AudioDeviceSubsystem.h"
#include "audio/AudioStatics.h"
#include "audio/SoundClass.h"
#include "audio/SoundCue.h"
#include "backend/HeadlessBackend.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// A world with an audio device on the headless backend, and cues of three sound classes: Effects, its
// child class Voices, and Music (looping). Frames are 1/4 s; the one-shots last 1 s.
class AudioDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The three cues share this wave, so they differ only in class, volume and looping.
        Content.Write("Sounds/SW_Beep.wav", MakeWav(1.f));
        Content.Write("Sounds/SCL_Effects.json", R"({"Class": "/Script/Engine.SoundClass"})");
        Content.Write("Sounds/SCL_Music.json", R"({"Class": "/Script/Engine.SoundClass"})");
        // ParentClass makes Voices a child of Effects, which lets a test tell a match on the exact
        // class from a match on the hierarchy.
        Content.Write("Sounds/SCL_Voices.json", R"({"Class": "/Script/Engine.SoundClass",
            "Properties": {"ParentClass": "/Game/Sounds/SCL_Effects"}})");
        WriteCue("SC_Effect", "SCL_Effects", 0.5f, false);
        WriteCue("SC_Voice", "SCL_Voices", 1.f, false);
        WriteCue("SC_Music", "SCL_Music", 2.f, true);
        Assets = std::make_unique<FAssetManager>(Content.Path());
        // The loaders have to be registered before the first Cue or Class call, which asks the
        // asset manager for these types.
        RegisterAudioAssetLoaders(*Assets);
        // The device manager has to exist before InitializeSubsystems: a world initialized without
        // one gets no audio device, which WithoutAudioNothingPlays relies on.
        Manager = std::make_unique<FAudioDeviceManager>(Backend);
        World = NewObject<UWorld>();
        World->InitializeSubsystems();
    }

    void TearDown() override
    {
        // For a test that has cleaned up the world itself this is a second call, so CleanupWorld
        // has to bear being repeated. The world is collected here, while the members it was set up
        // with are still alive.
        World->CleanupWorld();
        World->MarkPendingKill();
        CollectGarbage();
    }

    // Volume and looping go into the JSON as bare values: SC_Music gets 2.000000 and true. Class
    // is a bare asset name, to which the /Game/Sounds/ path is added here.
    void WriteCue(const std::string& Name, const std::string& Class, float Volume, bool bLooping)
    {
        Content.Write("Sounds/" + Name + ".json",
                      R"({"Class": "/Script/Engine.SoundCue", "Properties": {"Wave": "/Game/Sounds/SW_Beep",
                          "SoundClassObject": "/Game/Sounds/)" +
                          Class + R"(", "VolumeMultiplier": )" + std::to_string(Volume) +
                          R"(, "bLooping": )" + (bLooping ? "true" : "false") + "}}");
    }

    // Loading a name again has to give the same object, because tests compare the result with the
    // pointer an active sound holds.
    USoundCue* Cue(const std::string& Name) { return Assets->LoadObject<USoundCue>("/Game/Sounds/" + Name); }
    USoundClass* Class(const std::string& Name)
    {
        return Assets->LoadObject<USoundClass>("/Game/Sounds/" + Name);
    }
    // Needs a world that has a device, as the result is dereferenced unchecked; the test without
    // audio asks the subsystem directly instead.
    FAudioDevice& Device() { return *UAudioDeviceSubsystem::GetAudioDevice(World); }
    // The at() call throws for a sound that was never started, so a missing sound fails the test
    // instead of reading past the end.
    const FRecordedSound& Recorded(size_t Index) const { return Backend.GetSounds().at(Index); }
    void Frames(int Count)
    {
        for (int Index = 0; Index < Count; ++Index)
        {
            World->Tick(0.25f);
        }
    }

    // Members are destroyed from the last to the first, so the device manager goes before the
    // backend it was built on, and the asset manager before the content folder it reads.
    FTempFolder Content;
    FHeadlessBackend Backend;
    std::unique_ptr<FAssetManager> Assets;
    std::unique_ptr<FAudioDeviceManager> Manager;
    UWorld* World = nullptr;
};

TEST_F(AudioDeviceTest, PlaysTheCuesWaveWithItsVolumeLoopingAndClass)
{
    // The cue's volume and the call's are multiplied: 0.5 * 0.5 gives the 0.25 expected below. The
    // music cue's 2.0 * 1.0 goes over the limit and is held at 1.
    UAudioStatics::PlaySound2D(World, Cue("SC_Effect"), 0.5f);
    UAudioStatics::PlaySound2D(World, Cue("SC_Music"));
    ASSERT_EQ(Backend.GetSounds().size(), 2u);
    EXPECT_EQ(Recorded(0).File, Content.Path() / "Sounds/SW_Beep.wav");
    EXPECT_FLOAT_EQ(Recorded(0).Volume, 0.25f);
    EXPECT_FALSE(Recorded(0).bLooping);
    // Louder than full volume is full volume.
    EXPECT_FLOAT_EQ(Recorded(1).Volume, 1.f);
    EXPECT_TRUE(Recorded(1).bLooping);
    ASSERT_EQ(Device().GetActiveSounds().size(), 2u);
    EXPECT_EQ(Device().GetActiveSounds()[0].SoundClass, Class("SCL_Effects"));
}

TEST_F(AudioDeviceTest, UserInterfaceSoundsPlayOnWhileTheGamePausesTheOthers)
{
    // The last argument marks a user-interface sound. The two loops differ in nothing else, so the
    // pause alone accounts for their different states below.
    UAudioStatics::PlaySound2D(World, Cue("SC_Music"), 1.f, 1.f, 0.f, nullptr, nullptr, true);
    UAudioStatics::PlaySound2D(World, Cue("SC_Music"), 1.f, 1.f, 0.f, nullptr, nullptr, false);
    World->SetPaused(true);
    // Started in the frame the game paused, before the device's tick saw the pause.
    UAudioStatics::PlaySound2D(World, Cue("SC_Effect"), 1.f, 1.f, 0.f, nullptr, nullptr, false);
    UAudioStatics::PlaySound2D(World, Cue("SC_Effect"), 1.f, 1.f, 0.f, nullptr, nullptr, true);
    EXPECT_FALSE(Recorded(0).bPaused);
    EXPECT_TRUE(Recorded(1).bPaused);
    EXPECT_TRUE(Recorded(2).bPaused);
    EXPECT_FALSE(Recorded(3).bPaused);

    // Paused time does not count towards a paused one-shot's length; the user-interface one ends.
    Frames(8);
    // Eight frames are 2 s, twice the one-shot's length. The user-interface effect is gone; both
    // loops and the paused effect remain.
    EXPECT_EQ(Device().GetActiveSounds().size(), 3u);
    EXPECT_TRUE(Recorded(2).bPaused);

    World->SetPaused(false);
    // A sound resumes when the device ticks, so one frame has to pass before the flags are looked
    // at.
    Frames(1);
    EXPECT_FALSE(Recorded(1).bPaused);
    EXPECT_FALSE(Recorded(2).bPaused);
    // With the frame above this makes four frames, 4 * 0.25 = 1 s, just the length of the effect.
    // The frame of the resume therefore counts towards it.
    Frames(3);
    EXPECT_EQ(Device().GetActiveSounds().size(), 2u) << "the game's one-shot has played its second";
}

TEST_F(AudioDeviceTest, FinishedOneShotsDropOutAndLoopsPlayOn)
{
    UAudioStatics::PlaySound2D(World, Cue("SC_Effect"));
    UAudioStatics::PlaySound2D(World, Cue("SC_Voice"));
    UAudioStatics::PlaySound2D(World, Cue("SC_Music"));
    // Ends the voice from the output's side, long before its second is over; the device takes
    // notice in the next tick.
    Backend.FinishSound(Recorded(1).Handle);
    Frames(1);
    ASSERT_EQ(Device().GetActiveSounds().size(), 2u) << "the output ended the voice";
    Frames(3);
    ASSERT_EQ(Device().GetActiveSounds().size(), 1u) << "the effect's second has passed";
    EXPECT_EQ(Device().GetActiveSounds()[0].Sound.Get(), Cue("SC_Music"));
    // Five more seconds are five lengths of the wave, so a loop that was timed like a one-shot
    // would be gone by now.
    Frames(20);
    EXPECT_EQ(Device().GetActiveSounds().size(), 1u);
}

TEST_F(AudioDeviceTest, StopsTheSoundsOfExactlyTheClass)
{
    UAudioStatics::PlaySound2D(World, Cue("SC_Effect"));
    UAudioStatics::PlaySound2D(World, Cue("SC_Voice"));
    UAudioStatics::PlaySound2D(World, Cue("SC_Music"));
    // A second effect at the end of the list, with other classes in between, shows that stopping
    // goes on after the first match.
    UAudioStatics::PlaySound2D(World, Cue("SC_Effect"));

    UAudioStatics::StopActiveSoundsOfClass(World, Class("SCL_Effects"));
    EXPECT_TRUE(Recorded(0).bFinished);
    EXPECT_FALSE(Recorded(1).bFinished) << "a child class is another class";
    EXPECT_FALSE(Recorded(2).bFinished);
    EXPECT_TRUE(Recorded(3).bFinished);
    ASSERT_EQ(Device().GetActiveSounds().size(), 2u);

    // A null class matches nothing; the voice and the music stay active.
    UAudioStatics::StopActiveSoundsOfClass(World, nullptr);
    EXPECT_EQ(Device().GetActiveSounds().size(), 2u);
}

TEST_F(AudioDeviceTest, TheWorldsSoundsEndWithIt)
{
    UAudioStatics::PlaySound2D(World, Cue("SC_Music"));
    World->CleanupWorld();
    EXPECT_TRUE(Recorded(0).bFinished);
}

TEST_F(AudioDeviceTest, WithoutAudioNothingPlays)
{
    // The fixture's world already has a device, so it is replaced. It is cleaned up while the
    // manager still exists, and the new world is initialized only once the manager is gone.
    World->CleanupWorld();
    World->MarkPendingKill();
    Manager.reset();
    World = NewObject<UWorld>();
    World->InitializeSubsystems();
    EXPECT_EQ(UAudioDeviceSubsystem::GetAudioDevice(World), nullptr);
    // Playing, stopping and ticking all have to cope with a world whose device is null.
    UAudioStatics::PlaySound2D(World, Cue("SC_Effect"));
    UAudioStatics::StopActiveSoundsOfClass(World, Class("SCL_Effects"));
    Frames(1);
    EXPECT_TRUE(Backend.GetSounds().empty());
}
} // namespace
