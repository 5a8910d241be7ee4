/*
 * Checks how the player's switches act on sound, on the saved values and on listeners, with real
 * sound assets on a backend that only keeps a record. StartGame builds a game instance and a
 * world, subscribes to the audio service and starts three sounds; a test then flips switches and
 * compares the settings, the save object, the broadcasts and the backend's sounds. TearDown also
 * serves in the middle of a test to end a run, since the shutdown carries the switches to the save
 * folder. Settings, saves and audio are reached through the world, so they are valid only between
 * StartGame and TearDown.
 */
#include "game/services/SettingsSubsystem.h"
#include "assets/AssetManager.h"
#include "assets/ConfigCache.h"
#include "assets/DeveloperSettings.h"
#include "audio/AudioAssets.h"
#include "audio/AudioDevice.h"
#include "audio/AudioDeviceManager.h"
#include "audio/AudioDeviceSubsystem.h"
#include "audio/AudioStatics.h"
#include "audio/SoundClass.h"
#include "backend/HeadlessBackend.h"
#include "core/GameThread.h"
#include "core/Log.h"
#include "game/services/AudioSubsystem.h"
#include "game/services/SaveGameSubsystem.h"
#include "game/services/VantorSaveGame.h"
#include "support/ScopedSaveFolder.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"
#include "world/GameInstance.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A running game with an audio device on the headless backend and a save folder of its own. The content has a
// Sound class, a Music class and Voices, a child class of Sound; the effect, the voice and the looping theme
// play before each case, in that order.
class SettingsSubsystemTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // One wave serves all the cues; they differ only in sound class and looping, which is what
        // the tests are about.
        Content.Write("Sounds/SW_Beep.wav", MakeWav(1.f));
        Content.Write("Sounds/SCL_Sound.json", R"({"Class": "/Script/Engine.SoundClass"})");
        Content.Write("Sounds/SCL_Music.json", R"({"Class": "/Script/Engine.SoundClass"})");
        Content.Write("Sounds/SCL_Voices.json", R"({"Class": "/Script/Engine.SoundClass",
            "Properties": {"ParentClass": "/Game/Sounds/SCL_Sound"}})");
        WriteCue("SC_Effect", "SCL_Sound", false);
        WriteCue("SC_Voice", "SCL_Voices", false);
        WriteCue("SC_Theme", "SCL_Music", true);
        // StartGame does not play this cue, so a test can tell from its absence in memory that
        // nothing has loaded it.
        WriteCue("SC_Late", "SCL_Sound", false);
        Content.Write("Data/DA_Audio.json", R"({"Class": "/Script/Vantor.AudioData", "Properties": {
            "Sound": "/Game/Sounds/SCL_Sound", "Music": "/Game/Sounds/SCL_Music"}})");
        // The two poorer setups: here audio data exists but names no classes, while DA_GameNoAudio
        // further down has no audio data at all.
        Content.Write("Data/DA_NoClasses.json", R"({"Class": "/Script/Vantor.AudioData"})");
        Content.Write("Data/DA_Game.json", R"({"Class": "/Script/Vantor.GameData",
            "Properties": {"AudioData": "/Game/Data/DA_Audio"}})");
        Content.Write("Data/DA_GameNoAudio.json", R"({"Class": "/Script/Vantor.GameData"})");
        Content.Write("Data/DA_GameNoClasses.json", R"({"Class": "/Script/Vantor.GameData",
            "Properties": {"AudioData": "/Game/Data/DA_NoClasses"}})");
        Assets = std::make_unique<FAssetManager>(Content.Path());
        // The loaders have to be registered before StartGame loads the first cue.
        RegisterAudioAssetLoaders(*Assets);
        Audio = std::make_unique<FAudioDeviceManager>(Backend);
    }

    // Runs after each test and also between two runs of one test. It does not clear World, so a
    // test that calls it directly sets World to null itself; otherwise a second call would work on
    // objects already collected.
    void TearDown() override
    {
        if (World != nullptr)
        {
            // The world goes before the game instance it points to. Shutdown then writes the saved
            // switches, so the save folder still has to exist at this point.
            World->CleanupWorld();
            World->MarkPendingKill();
            GameInstance->Shutdown();
            GameInstance->MarkPendingKill();
            CollectGarbage();
        }
        // The settings are reloaded after the configuration is gone, so the GameData path of this
        // test does not reach the next one.
        Config.reset();
        UDeveloperSettings::ReloadAllDefaults();
    }

    // bLooping matters for the theme, which must go on playing until something stops it.
    void WriteCue(const std::string& Name, const std::string& Class, bool bLooping)
    {
        Content.Write("Sounds/" + Name + ".json",
                      R"({"Class": "/Script/Engine.SoundCue", "Properties": {"Wave": "/Game/Sounds/SW_Beep",
                          "SoundClassObject": "/Game/Sounds/)" +
                          Class + R"(", "bLooping": )" + (bLooping ? "true" : "false") + "}}");
    }

    // Starts the game with GameData as the root data asset, records the two broadcasts and plays the
    // effect, the voice and the theme as game sounds.
    void StartGame(const char* GameData = "/Game/Data/DA_Game")
    {
        // Order matters here: the text has to be parsed before the settings are reloaded, and the
        // settings reloaded before Init, or the game would start without its root data asset.
        Config = std::make_unique<FConfigCache>();
        Config->ParseText("Game", Format("[/Script/Vantor.GameDeveloperSettings]\nGameData={}\n", GameData),
                          "test");
        UDeveloperSettings::ReloadAllDefaults();
        GameInstance = NewObject<UGameInstance>();
        GameInstance->Init();
        World = NewObject<UWorld>();
        World->SetGameInstance(GameInstance);
        // World and game instance refer to each other; both links are set before the world's
        // subsystems start.
        GameInstance->SetWorld(World);
        World->InitializeSubsystems();
        Settings = GetSettingsSubsystem(World);
        Save = GetSaveGameSubsystem(World);
        Service = GetAudioSubsystem(World);
        // A failed ASSERT leaves only this function, not the calling test.
        ASSERT_NE(Settings, nullptr);
        ASSERT_NE(Save, nullptr);
        ASSERT_NE(Service, nullptr);
        Service->OnMusicEnabledChanged.AddLambda([this](bool bValue) { MusicBroadcasts.push_back(bValue); });
        Service->OnSoundEnabledChanged.AddLambda([this](bool bValue) { SoundBroadcasts.push_back(bValue); });
        // The backend lists sounds in the order they start, so the effect is index 0, the voice 1
        // and the theme 2. Playing and the pause check depend on it.
        for (const char* Cue : {"SC_Effect", "SC_Voice", "SC_Theme"})
        {
            UAudioStatics::PlaySound2D(World,
                                       Assets->LoadObject<USoundBase>(std::string("/Game/Sounds/") + Cue),
                                       1.f, 1.f, 0.f, nullptr, nullptr, false);
        }
    }

    // Same order as in Saved: music, sound, vibration, camera shake.
    std::vector<bool> Switches() const
    {
        return {Settings->IsMusicEnabled(), Settings->IsSoundEnabled(), Settings->IsVibrationEnabled(),
                Settings->IsCameraShakeEnabled()};
    }
    // What the save object holds under the four keys: -1 for nothing, else the switch.
    std::vector<int> Saved() const
    {
        std::vector<int> Result;
        for (const char* Key :
             {"Settings_Music", "Settings_Sound", "Settings_Vibration", "Settings_CameraShake"})
        {
            bool bValue = false;
            // Telling "nothing saved" from "saved as off" matters, as a switch that did not change
            // must not write a value. The map lookup is used because the settings themselves would
            // answer with a default.
            Result.push_back(Save->LoadBool(Key, bValue) ? int(bValue) : -1);
        }
        return Result;
    }
    // Which of the effect, the voice and the theme still play.
    std::vector<bool> Playing() const
    {
        std::vector<bool> Result;
        // Looks at the first three sounds only, so cues played later by a test do not change the
        // result. at() throws if a start-up sound is missing.
        for (size_t Index = 0; Index < 3; ++Index)
        {
            Result.push_back(!Backend.GetSounds().at(Index).bFinished);
        }
        return Result;
    }

    // Held by pointer so that a test can exchange it for an empty folder between runs.
    std::unique_ptr<FScopedSaveFolder> SaveFolder = std::make_unique<FScopedSaveFolder>();
    FTempFolder Content;
    FHeadlessBackend Backend;
    std::unique_ptr<FAssetManager> Assets;
    std::unique_ptr<FAudioDeviceManager> Audio;
    std::unique_ptr<FConfigCache> Config;
    UGameInstance* GameInstance = nullptr;
    UWorld* World = nullptr;
    USettingsSubsystem* Settings = nullptr;
    USaveGameSubsystem* Save = nullptr;
    UAudioSubsystem* Service = nullptr;
    std::vector<bool> MusicBroadcasts;
    std::vector<bool> SoundBroadcasts;
};

// Runs each case in a fresh game and compares five results, so that a side effect in the wrong
// place is caught too. An empty broadcast list means that listeners heard nothing, not that they
// heard "off".
TEST_F(SettingsSubsystemTest, TheSwitchesStopTheirClassAndBroadcastOnlyWhenTheyChange)
{
    using FAct = std::function<void(USettingsSubsystem&, USaveGameSubsystem&)>;
    const struct
    {
        const char* Name;
        FAct Act;
        std::vector<bool> Switches;
        std::vector<int> Saved;
        std::vector<bool> MusicBroadcasts;
        std::vector<bool> SoundBroadcasts;
        std::vector<bool> Playing;
    } Cases[] = {
        {"first run: all on",
         [](USettingsSubsystem&, USaveGameSubsystem&) {},
         {true, true, true, true},
         {-1, -1, -1, -1},
         {},
         {},
         {true, true, true}},
        {"music off stops the theme",
         [](USettingsSubsystem& S, USaveGameSubsystem&) { S.SetMusicEnabled(false); },
         {false, true, true, true},
         {0, -1, -1, -1},
         {false},
         {},
         {true, true, false}},
        {"music off twice: the second saves, stops and broadcasts nothing",
         [](USettingsSubsystem& S, USaveGameSubsystem& Save)
         {
             S.SetMusicEnabled(false);
             // Removes what the first call saved. If the second call saved again, the key would
             // hold 0 instead of being absent.
             Save.ClearBool("Settings_Music");
             S.SetMusicEnabled(false);
         },
         {false, true, true, true},
         {-1, -1, -1, -1},
         {false},
         {},
         {true, true, false}},
        {"music on while on does nothing",
         [](USettingsSubsystem& S, USaveGameSubsystem&) { S.SetMusicEnabled(true); },
         {true, true, true, true},
         {-1, -1, -1, -1},
         {},
         {},
         {true, true, true}},
        {"music off and on again broadcasts both",
         [](USettingsSubsystem& S, USaveGameSubsystem&)
         {
             S.SetMusicEnabled(false);
             // Turning music on again does not restart the theme: it is saved as 1 and broadcast,
             // yet the third sound stays finished.
             S.SetMusicEnabled(true);
         },
         {true, true, true, true},
         {1, -1, -1, -1},
         {false, true},
         {},
         {true, true, false}},
        {"sound off stops the effect, not the voice of a child class",
         [](USettingsSubsystem& S, USaveGameSubsystem&) { S.SetSoundEnabled(false); },
         {true, false, true, true},
         {-1, 0, -1, -1},
         {},
         {false},
         {false, true, true}},
        {"vibration and camera shake save every time and stop and broadcast nothing",
         [](USettingsSubsystem& S, USaveGameSubsystem&)
         {
             S.SetVibrationEnabled(false);
             // Already on, and still saved as 1. The music switch in the same position saves
             // nothing.
             S.SetCameraShakeEnabled(true);
         },
         {true, true, false, true},
         {-1, -1, 0, 1},
         {},
         {},
         {true, true, true}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Ends the run of the previous case while its save folder is still there; in the first
        // pass World is null and only the settings are reloaded.
        TearDown();
        // Released before the new one is made. A plain assignment would build the new folder while
        // the old one still exists.
        SaveFolder.reset();
        SaveFolder = std::make_unique<FScopedSaveFolder>();
        // Empties the list of sounds, so indices 0 to 2 mean the sounds of this case. The object
        // stays where it is, because the device manager was created on it in SetUp.
        Backend = FHeadlessBackend();
        MusicBroadcasts.clear();
        SoundBroadcasts.clear();
        World = nullptr;
        StartGame();
        Case.Act(*Settings, *Save);
        EXPECT_EQ(Switches(), Case.Switches);
        EXPECT_EQ(Saved(), Case.Saved);
        EXPECT_EQ(MusicBroadcasts, Case.MusicBroadcasts);
        EXPECT_EQ(SoundBroadcasts, Case.SoundBroadcasts);
        EXPECT_EQ(Playing(), Case.Playing);
    }
}

// The save folder is kept between the two runs, unlike in the case tables, so the second game
// reads what the shutdown of the first one wrote.
TEST_F(SettingsSubsystemTest, TheNextRunStartsWithTheSavedSwitches)
{
    StartGame();
    Settings->SetMusicEnabled(false);
    Settings->SetCameraShakeEnabled(false);
    TearDown();
    World = nullptr;
    StartGame();
    EXPECT_EQ(Switches(), (std::vector<bool>{false, true, true, false}));
}

// The setting does not depend on audio data. Without any, the service has nothing to act on and
// does not broadcast; with data but no classes it broadcasts the change and finds nothing to stop.
TEST_F(SettingsSubsystemTest, WithoutAudioDataOrItsClassesTheSwitchStillChanges)
{
    const struct
    {
        const char* GameData;
        std::vector<bool> MusicBroadcasts;
    } Cases[] = {
        {"/Game/Data/DA_GameNoAudio", {}},
        {"/Game/Data/DA_GameNoClasses", {false}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.GameData);
        TearDown();
        SaveFolder.reset();
        SaveFolder = std::make_unique<FScopedSaveFolder>();
        Backend = FHeadlessBackend();
        MusicBroadcasts.clear();
        World = nullptr;
        StartGame(Case.GameData);
        Settings->SetMusicEnabled(false);
        EXPECT_FALSE(Settings->IsMusicEnabled());
        EXPECT_EQ(MusicBroadcasts, Case.MusicBroadcasts);
        EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true})) << "nothing is stopped";
    }
}

TEST_F(SettingsSubsystemTest, PlaySoundPlaysCuesAsUserInterfaceSoundsOnlyWhileSoundIsOn)
{
    StartGame();
    const size_t Before = Backend.GetSounds().size();
    Service->PlaySound(TSoftObjectPtr<USoundCue>("/Game/Sounds/SC_Effect"));
    ASSERT_EQ(Backend.GetSounds().size(), Before + 1);
    // Handles count from 1 in the order of the list, so the sound with handle 4 is at index 3. The
    // handle is kept because the list may grow.
    const FSoundHandle Played = Backend.GetSounds().back().Handle;

    // The end-of-game sounds play right after the game pauses.
    World->SetPaused(true);
    // The tick lets the pause reach the sounds before their state is read.
    World->Tick(0.25f);
    EXPECT_FALSE(Backend.GetSounds()[Played - 1].bPaused);
    EXPECT_TRUE(Backend.GetSounds()[2].bPaused) << "the theme is a game sound";
    World->SetPaused(false);

    {
        // Keeps the messages of the failing calls out of the test output. The three calls pass no
        // path, an asset that is not a cue, and an asset that does not exist.
        FLogCapture Log;
        Service->PlaySound(TSoftObjectPtr<USoundCue>());
        Service->PlaySound(TSoftObjectPtr<USoundCue>("/Game/Sounds/SCL_Sound"));
        Service->PlaySound(TSoftObjectPtr<USoundCue>("/Game/Sounds/SC_Missing"));
    }
    EXPECT_EQ(Backend.GetSounds().size(), Before + 1) << "no cue, no sound";

    Settings->SetSoundEnabled(false);
    Service->PlaySound(TSoftObjectPtr<USoundCue>("/Game/Sounds/SC_Late"));
    // FindObject only looks at what is already loaded, so the check does not load the cue itself.
    EXPECT_EQ(Assets->FindObject("/Game/Sounds/SC_Late"), nullptr) << "nothing is loaded while sound is off";
    Settings->SetSoundEnabled(true);
    EXPECT_EQ(Backend.GetSounds().size(), Before + 1) << "missed cues are not replayed";
}

// The service may be called from any thread, but it touches the sounds only on the game thread.
// The classes are loaded beforehand, so the other thread does nothing but ask for the stops.
TEST_F(SettingsSubsystemTest, AStopFromAnotherThreadRunsOnTheGameThread)
{
    StartGame();
    USoundClass* Music = Assets->LoadObject<USoundClass>("/Game/Sounds/SCL_Music");
    USoundClass* Sound = Assets->LoadObject<USoundClass>("/Game/Sounds/SCL_Sound");
    std::thread(
        [this, Music, Sound]
        {
            Service->StopSoundClass(Music);
            Service->StopSoundClass(Sound);
        })
        .join();
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true})) << "the stops wait for the game thread";
    // Carries out both stops: the effect and the theme end, the voice of the child class remains.
    RunGameThreadTasks();
    EXPECT_EQ(Playing(), (std::vector<bool>{false, true, false}));
}
} // namespace
