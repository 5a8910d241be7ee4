/*
 * Follows the path from the game settings to the root asset, its theme and the theme's sounds, and
 * checks where it ends in null. The fixture writes two asset chains, one with sounds and one
 * without, and Configure then chooses by the settings where the lookup starts. GetGameData and
 * GetSoundThemeData take no arguments, so they depend on the asset manager and the configuration
 * cache the fixture has set up; Configure has to run before either is called.
 */
#include "game/data/GameDataAccess.h"
#include "assets/AssetManager.h"
#include "assets/ConfigCache.h"
#include "core/Log.h"
#include "game/data/GameData.h"
#include "game/data/SoundThemeData.h"
#include "game/data/ThemeData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// A content folder and a configuration whose game settings name GameData (no key when empty).
class GameDataAccessTest : public testing::Test
{
protected:
    GameDataAccessTest()
    {
        Content.Write("Data/DA_GameData.json", R"({"Class": "/Script/Vantor.GameData",
            "Properties": {"ThemeData": "/Game/Data/DA_Theme", "SaveGameName": "Slot"}})");
        Content.Write(
            "Data/DA_Theme.json",
            R"({"Class": "/Script/Vantor.ThemeData", "Properties": {"Sound": "/Game/Data/DA_Sounds"}})");
        Content.Write("Data/DA_Sounds.json", R"({"Class": "/Script/Vantor.SoundThemeData"})");
        Content.Write(
            "Other/DA_SilentGame.json",
            R"({"Class": "/Script/Vantor.GameData", "Properties": {"ThemeData": "/Game/Other/DA_Silent"}})");
        Content.Write("Other/DA_Silent.json", R"({"Class": "/Script/Vantor.ThemeData"})");
        Assets.emplace(Content.Path());
    }

    // May be called repeatedly in one test: the file is overwritten and emplace destroys the
    // previous cache before it builds the next from the new text. Assets that are already loaded
    // stay in the asset manager.
    void Configure(const std::string& GameData)
    {
        const std::string Key = GameData.empty() ? "" : "GameData=" + GameData + "\n";
        Config.Write("DefaultGame.ini", "[/Script/Vantor.GameDeveloperSettings]\n" + Key);
        Cache.emplace(Config.Path());
    }

    // The folders are declared before the manager and the cache built on them, so they are
    // destroyed after both.
    FTempFolder Content;
    FTempFolder Config;
    FLogCapture Log;
    std::optional<FAssetManager> Assets;
    std::optional<FConfigCache> Cache;
};
} // namespace

TEST_F(GameDataAccessTest, FindsTheRootAssetAndItsSounds)
{
    // The setting is written here as a full object path with the asset name repeated; the silent
    // game below is named by the short form, and both are found.
    Configure("/Game/Data/DA_GameData.DA_GameData");
    UGameData* GameData = GetGameData();
    ASSERT_NE(GameData, nullptr);
    EXPECT_EQ(GameData->GetSaveGameName(), "Slot");
    // A second call gives the same object, not a second copy of the asset.
    EXPECT_EQ(GetGameData(), GameData);
    EXPECT_EQ(GetSoundThemeData(), Assets->FindObject("/Game/Data/DA_Sounds"));
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

TEST_F(GameDataAccessTest, GivesNullWhenTheSettingNamesNoUsableRootAsset)
{
    struct FCase
    {
        const char* GameData;
        const char* Why;
    };
    const FCase Cases[] = {
        {"", "no key"},
        {"/Game/Data/DA_Missing", "no such asset"},
        {"/Game/Data/DA_Theme.DA_Theme", "an asset of another class"},
        {"/Game/../DA_GameData", "a path that is refused"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Why);
        Configure(Case.GameData);
        EXPECT_EQ(GetGameData(), nullptr);
        // Asking twice makes sure that a failed first lookup leaves nothing behind that a later
        // call would return.
        EXPECT_EQ(GetGameData(), nullptr) << "a second call finds nothing either";
        EXPECT_EQ(GetSoundThemeData(), nullptr);
    }
    // This shows that the null for the theme asset came from its class and not from a failed load.
    EXPECT_NE(Assets->FindObject("/Game/Data/DA_Theme"), nullptr) << "the asset of another class did load";
}

TEST_F(GameDataAccessTest, GivesNoSoundsForAThemeWithout)
{
    Configure("/Game/Other/DA_SilentGame");
    // Both earlier links are asserted first, so the null below can be due to nothing but the
    // theme's absent sound entry.
    ASSERT_NE(GetGameData(), nullptr);
    ASSERT_NE(GetGameData()->GetThemeData(), nullptr);
    EXPECT_EQ(GetSoundThemeData(), nullptr);
}
