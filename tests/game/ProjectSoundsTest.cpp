/*
 * Starts the project headless and follows its game data and sound theme down to the waves,
 * checking sound class, looping and length on the way. The engine starts before any data is
 * fetched, and the references are soft, so each asset is loaded at the point where it is checked.
 * Errors logged from startup to shutdown fail the test as well.
 */
#include "audio/SoundClass.h"
#include "audio/SoundCue.h"
#include "audio/SoundWave.h"
#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "game/data/AudioData.h"
#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/data/SoundThemeData.h"
#include "game/data/ThemeData.h"
#include "runtime/Engine.h"

#include <gtest/gtest.h>

#include <set>

// Every named cue of the project's sound theme plays a short wave of the sound class, each its own, and
// the theme music loops in the music class.
TEST(ProjectSounds, EveryCueOfTheThemeIsAShortSoundAndTheMusicLoops)
{
    FLogCapture Log;
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f), {Project / "content", Project / "config"});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    const UGameData* GameData = GetGameData();
    const USoundThemeData* Sounds = GetSoundThemeData();
    ASSERT_NE(GameData, nullptr);
    ASSERT_NE(Sounds, nullptr);
    ASSERT_NE(GameData->GetAudioData(), nullptr);
    // Loaded once here; the cues below are compared with these two by address.
    const USoundClass* SoundClass = GameData->GetAudioData()->GetSound().LoadSynchronous();
    const USoundClass* MusicClass = GameData->GetAudioData()->GetMusic().LoadSynchronous();
    ASSERT_NE(SoundClass, nullptr);
    ASSERT_NE(MusicClass, nullptr);
    // If both were one asset, the class checks below could not tell effects from music.
    EXPECT_NE(SoundClass, MusicClass);

    using FGetter = const TSoftObjectPtr<USoundCue>& (USoundThemeData::*)() const;
    // Member function pointers let one loop check every cue. A cue is covered only if its getter
    // is listed here, and the list's length is also the number of different waves expected.
    const FGetter Getters[] = {
        &USoundThemeData::GetMatchSound,          &USoundThemeData::GetMatchSoundBetter,
        &USoundThemeData::GetMatchSoundCombo,     &USoundThemeData::GetMatchBlockSound,
        &USoundThemeData::GetMatchFailSound,      &USoundThemeData::GetSelectSound,
        &USoundThemeData::GetDeselectSound,       &USoundThemeData::GetComboIncreasedSound,
        &USoundThemeData::GetComboMaxSound,       &USoundThemeData::GetExplodeSound,
        &USoundThemeData::GetExplodeMaxSound,     &USoundThemeData::GetFigureLandSound,
        &USoundThemeData::GetTimerTickSound,      &USoundThemeData::GetTimerTickFinalSound,
        &USoundThemeData::GetVictorySound,        &USoundThemeData::GetDefeatSound,
        &USoundThemeData::GetVictory_FirstPlace,  &USoundThemeData::GetVictory_SecondPlace,
        &USoundThemeData::GetVictory_ThirdPlace,  &USoundThemeData::GetBoosterHammerSound,
        &USoundThemeData::GetBoosterCrystalSound,
    };
    // Holds each wave once. If two of the 21 cues shared a wave, the set would end with 20 entries
    // and the size check would fail.
    std::set<const USoundWave*> Waves;
    for (const FGetter Getter : Getters)
    {
        // The reference is kept so that a failure can name the asset path even when nothing was
        // loaded.
        const TSoftObjectPtr<USoundCue>& Reference = (Sounds->*Getter)();
        const USoundCue* Cue = Reference.LoadSynchronous();
        ASSERT_NE(Cue, nullptr) << Reference.ToString();
        const USoundWave* Wave = Cue->GetSoundWave();
        ASSERT_NE(Wave, nullptr) << Reference.ToString();
        EXPECT_EQ(Cue->GetSoundClass(), SoundClass) << Reference.ToString();
        EXPECT_FALSE(Cue->IsLooping()) << Reference.ToString();
        // An empty wave fails here; a wave of exactly 3 seconds still passes the next check.
        EXPECT_GT(Wave->GetDuration(), 0.f) << Reference.ToString();
        EXPECT_LE(Wave->GetDuration(), 3.f) << Reference.ToString();
        Waves.insert(Wave);
    }
    EXPECT_EQ(Waves.size(), std::size(Getters)) << "every cue sounds different";

    const std::vector<TSoftObjectPtr<USoundCue>>& Music = GameData->GetThemeData()->GetMusic();
    // Has to stop the test when the list is empty, because the first entry is read next. Only that
    // first track is checked.
    ASSERT_FALSE(Music.empty());
    const USoundCue* Theme = Music[0].LoadSynchronous();
    ASSERT_NE(Theme, nullptr);
    EXPECT_TRUE(Theme->IsLooping());
    EXPECT_EQ(Theme->GetSoundClass(), MusicClass);
    ASSERT_NE(Theme->GetSoundWave(), nullptr);
    EXPECT_GE(Theme->GetSoundWave()->GetDuration(), 20.f);
    EXPECT_LE(Theme->GetSoundWave()->GetDuration(), 40.f);
    // Stopped before the log is read, so that messages from the shutdown are included.
    Engine.Stop();
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}
