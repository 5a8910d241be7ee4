/*
 * Plays generated sound files through a real player on SDL's dummy driver and checks handles,
 * pausing, stopping and the log. The fixture chooses the driver before each test builds its
 * player, and one test then replaces that choice to see what happens without a device. A handle of
 * 0 stands for a sound that did not start.
 */
#include "sdl/SdlSoundPlayer.h"
#include "core/Log.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
int CountRecords(const FLogCapture& Log, std::string_view Text)
{
    int Count = 0;
    for (const FLogRecord& Record : Log.GetRecords())
    {
        // The comparison adds 1 or 0, so a record counts once however often it holds the text.
        Count += Record.Message.find(Text) != std::string::npos;
    }
    return Count;
}

// SDL's dummy audio driver mixes into nothing, so the mixer runs on a machine without a sound card.
class SdlSoundPlayerTest : public testing::Test
{
protected:
    // SDL reads this variable when audio is initialised, so it has to be set before a test builds
    // its player.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    FTempFolder Folder;
};

TEST_F(SdlSoundPlayerTest, PlaysPausesAndStopsSoundsByHandle)
{
    const std::filesystem::path Beep = Folder.Write("Beep.wav", MakeWav(5.f, 22050));
    FLogCapture Log;
    FSdlSoundPlayer Player;
    const FSoundHandle Music = Player.Play(Beep, 0.5f, true);
    const FSoundHandle Effect = Player.Play(Beep, 1.f, false);
    ASSERT_NE(Music, 0u) << Log.Joined();
    ASSERT_NE(Effect, 0u);
    EXPECT_NE(Music, Effect);
    EXPECT_FALSE(Player.IsFinished(Music));

    Player.SetPaused(Music, true);
    EXPECT_FALSE(Player.IsFinished(Music)) << "a paused sound has not finished";
    Player.SetPaused(Music, false);
    Player.Stop(Music);
    EXPECT_TRUE(Player.IsFinished(Music));
    // Effect was not stopped, so stopping Music must leave it alone; the sound has to outlast the
    // calls above.
    EXPECT_FALSE(Player.IsFinished(Effect));
    // Handles that are done, or none, are ignored.
    Player.Stop(Music);
    Player.SetPaused(0, true);
    EXPECT_TRUE(Player.IsFinished(0));
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

TEST_F(SdlSoundPlayerTest, AFileThatCannotBePlayedIsReportedOnce)
{
    const std::filesystem::path Broken = Folder.Write("Broken.wav", "not a sound");
    FLogCapture Log;
    FSdlSoundPlayer Player;
    EXPECT_EQ(Player.Play(Broken, 1.f, false), 0u);
    EXPECT_EQ(Player.Play(Broken, 1.f, false), 0u);
    EXPECT_EQ(CountRecords(Log, "cannot play"), 1) << Log.Joined();
}

TEST_F(SdlSoundPlayerTest, WithoutAnAudioDeviceTheGameGoesOnSilently)
{
    // This replaces the value from SetUp; TearDown unsets the variable either way.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::filesystem::path Beep = Folder.Write("Beep.wav", MakeWav(1.f));
    FLogCapture Log;
    FSdlSoundPlayer Player;
    EXPECT_EQ(Player.Play(Beep, 1.f, false), 0u);
    EXPECT_EQ(Player.Play(Beep, 1.f, true), 0u);
    EXPECT_TRUE(Player.IsFinished(0));
    EXPECT_EQ(CountRecords(Log, "no sound"), 1) << Log.Joined();
}
} // namespace
