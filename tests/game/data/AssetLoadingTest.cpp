/*
 * Checks that calling Load on a data asset resolves its soft references, in a fixed order and
 * without repeating work. Tests write assets as JSON, declare the media they refer to, and mount
 * the folder with a loader that notes each file name it is asked for. Reading an asset must leave
 * that record empty; the explicit Load then fills it, and the record is compared with the expected
 * order. Class references do not pass through that loader, so they are checked by whether the
 * class can be found.
 */
#include "assets/AssetManager.h"
#include "assets/Texture2D.h"
#include "audio/SoundClass.h"
#include "audio/SoundCue.h"
#include "audio/SoundMix.h"
#include "core/Log.h"
#include "fx/NiagaraSystem.h"
#include "fx/ParticleSystem.h"
#include "game/data/AssetLoadingObject.h"
#include "game/data/ThemeData.h"
#include "paper2d/PaperTileMap.h"
#include "support/TempFolder.h"
#include "world/ForceFeedbackEffect.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// A theme whose content class replaces the native Load.
class UTestOverridingTheme : public UThemeData
{
    DECLARE_CLASS(UTestOverridingTheme, UThemeData)
public:
    // Counts the calls that arrive here. The override does not call the base, so none of the
    // theme's references are resolved by it.
    int32 Loads = 0;
    void Load() override { ++Loads; }
};

// The order is the one Load is expected to follow. Each name serves both as the property and as
// the media file, so the same list writes the files, builds the JSON and gives the expected
// result.
const char* const SoundCues[] = {"MatchSound",         "MatchSoundBetter",    "MatchSoundCombo",
                                 "MatchBlockSound",    "MatchFailSound",      "SelectSound",
                                 "DeselectSound",      "ComboIncreasedSound", "ComboMaxSound",
                                 "ExplodeSound",       "ExplodeMaxSound",     "FigureLandSound",
                                 "TimerTickSound",     "TimerTickFinalSound", "VictorySound",
                                 "DefeatSound",        "Victory_FirstPlace",  "Victory_SecondPlace",
                                 "Victory_ThirdPlace", "BoosterHammerSound",  "BoosterCrystalSound"};

// Content whose referenced media are files that a recording loader turns into objects of a chosen class,
// so the test sees which references a Load resolved and in which order.
class AssetLoadingTest : public testing::Test
{
protected:
    // The file may be empty, since the loader goes by its name alone. Textures, sounds and
    // particles all use .ogg here, so one loader serves for every class.
    void Media(const std::string& Name, UClass* Class)
    {
        Content.Write("Media/" + Name + ".ogg", "");
        MediaClasses[Name] = Class;
    }

    // Called once the content has been written, and before the first asset is requested.
    void Mount()
    {
        Assets.emplace(Content.Path());
        // The loader captures the fixture, which must outlive it. That holds because Assets is the
        // last member and is therefore destroyed first.
        Assets->RegisterLoader(".ogg",
                               [this](const std::filesystem::path& File, std::string&)
                               {
                                   const std::string Name = File.stem().string();
                                   // Noted on each actual call, so a reference served without
                                   // loading the file again leaves no second entry.
                                   Loaded.push_back(Name);
                                   // A file that was never declared through Media makes at() throw
                                   // instead of giving an object of some default class.
                                   return NewObject(nullptr, MediaClasses.at(Name));
                               });
    }

    FTempFolder Content;
    FLogCapture Log;
    std::map<std::string, UClass*> MediaClasses;
    std::vector<std::string> Loaded;
    std::optional<FAssetManager> Assets;
};
} // namespace

// Registers the class under the path that a JSON asset can name as its Class.
IMPLEMENT_CLASS(UTestOverridingTheme, "/Script/Tests.TestOverridingTheme")
void UTestOverridingTheme::DescribeClass(TClassBuilder<UTestOverridingTheme>&) {}

TEST_F(AssetLoadingTest, LoadResolvesEverySoftReferenceInOrderAndOnlyOnce)
{
    for (const char* Texture :
         {"Background", "Single", "RandomB", "RandomA", "Large", "Default", "Booster", "Column"})
    {
        Media(Texture, UTexture2D::StaticClass());
    }
    // Music2 stands before Music1 here and in the theme, so a Load that sorted by name would be
    // noticed. RandomB and RandomA do the same for textures.
    for (const char* Sound : {"Music2", "Music1"})
    {
        Media(Sound, USoundCue::StaticClass());
    }
    for (const char* Cue : SoundCues)
    {
        Media(Cue, USoundCue::StaticClass());
    }
    Media("Mix", USoundMix::StaticClass());
    Media("Effects", USoundClass::StaticClass());
    Media("Tunes", USoundClass::StaticClass());
    Media("Board", UPaperTileMap::StaticClass());
    Media("Sparks", UParticleSystem::StaticClass());
    Media("Smoke", UNiagaraSystem::StaticClass());
    Media("Flash", UParticleSystem::StaticClass());
    Media("ColumnSparks", UParticleSystem::StaticClass());
    Media("Small", UForceFeedbackEffect::StaticClass());
    Media("Large2", UForceFeedbackEffect::StaticClass());
    // The file defines a class; references to it use the asset path followed by the asset's name
    // with _C at the end.
    Content.Write("UI/WBP_Screen.json", R"({"ParentClass": "/Script/UMG.UserWidget"})");
    for (const char* Shake : {"Match", "Fail", "Explode", "Better", "Combo", "All"})
    {
        Content.Write(Format("Shakes/CS_{}.json", Shake),
                      R"({"ParentClass": "/Script/Engine.CameraShakeBase"})");
    }

    // BackgroundTexture comes first in the JSON but is expected last, so following the order of
    // the file would fail the test.
    Content.Write("Data/Theme.json", R"({"Class": "/Script/Vantor.ThemeData", "Properties": {
        "BackgroundTexture": "/Game/Media/Background", "Music": ["/Game/Media/Music2", "/Game/Media/Music1"],
        "Sound": "/Game/Data/Sounds"}})");
    // Written in reverse: Load goes by declaration order, not by the file's.
    std::string Cues;
    for (auto Cue = std::rbegin(SoundCues); Cue != std::rend(SoundCues); ++Cue)
    {
        // Gives entries such as "MatchSound": "/Game/Media/MatchSound", with the comma written
        // ahead of every entry but the first.
        Cues += Format("{}\"{}\": \"/Game/Media/{}\"", Cues.empty() ? "" : ", ", *Cue, *Cue);
    }
    Content.Write("Data/Sounds.json",
                  R"({"Class": "/Script/Vantor.SoundThemeData", "Properties": {)" + Cues + "}}");
    // Again the reverse of the expected order, which is Mix, Effects, Tunes.
    Content.Write("Data/Audio.json", R"({"Class": "/Script/Vantor.AudioData", "Properties": {
        "Music": "/Game/Media/Tunes", "Sound": "/Game/Media/Effects", "SoundMix": "/Game/Media/Mix"}})");
    Content.Write("Data/UI.json", R"({"Class": "/Script/Vantor.UISystemData", "Properties": {
        "RootWidgetClass": "/Game/UI/WBP_Screen.WBP_Screen_C"}})");
    Content.Write("Data/Grid.json", R"({"Class": "/Script/Vantor.GridData_TilemapBased", "Properties": {
        "TileMap": "/Game/Media/Board"}})");
    Content.Write("Data/Match.json", R"({"Class": "/Script/Vantor.MatchComponentData", "Properties": {
        "ForceFeedbackLarge": "/Game/Media/Large2", "ForceFeedbackSmall": "/Game/Media/Small",
        "CameraShakeMatch": "/Game/Shakes/CS_Match.CS_Match_C", "CameraShakeMatchFail": "/Game/Shakes/CS_Fail.CS_Fail_C",
        "CameraShakeExplode": "/Game/Shakes/CS_Explode.CS_Explode_C",
        "CameraShakeMatchBetter": "/Game/Shakes/CS_Better.CS_Better_C",
        "CameraShakeMatchCombo": "/Game/Shakes/CS_Combo.CS_Combo_C",
        "CameraShakeExplodeAll": "/Game/Shakes/CS_All.CS_All_C"}})");
    // The particle data are written inline as objects with a Class of their own. The second
    // element has a scene layer but no particle, so Load has to step over an empty reference
    // between two good ones.
    Content.Write("Data/Visual.json", R"({"Class": "/Script/Vantor.FigureVisualData", "Properties": {
        "TextureData": "/Game/Data/Single",
        "ParticleOnDestroy": [
            {"Particle": {"Class": "/Script/Vantor.ParticleSystemData_Cascade",
                          "Properties": {"Particle": "/Game/Media/Sparks"}}},
            {"SceneLayer": "Figure"},
            {"Particle": {"Class": "/Script/Vantor.ParticleSystemData_Niagara",
                          "Properties": {"Particle": "/Game/Media/Smoke"}}}],
        "ParticleOnExplode": [
            {"Particle": {"Class": "/Script/Vantor.ParticleSystemData_Cascade",
                          "Properties": {"Particle": "/Game/Media/Flash"}}}]}})");
    Content.Write("Data/Single.json", R"({"Class": "/Script/Vantor.FigureVisualTextureSingleData",
        "Properties": {"Texture": "/Game/Media/Single"}})");
    Content.Write("Data/Random.json", R"({"Class": "/Script/Vantor.FigureVisualTextureRandomData",
        "Properties": {"Textures": ["/Game/Media/RandomB", "/Game/Media/RandomA"]}})");
    // The textures are given as pairs of event and reference, and the order of the pairs is the
    // order expected from Load.
    Content.Write("Data/Events.json", R"({"Class": "/Script/Vantor.FigureVisualTextureEventBasedData",
        "Properties": {"Textures": [["BombPowerLarge", "/Game/Media/Large"], ["Default", "/Game/Media/Default"]]}})");
    Content.Write("Data/Hammer.json", R"({"Class": "/Script/Vantor.BoosterDestroySingleData",
        "Properties": {"Texture": "/Game/Media/Booster"}})");
    // The particle is written first, yet the texture is expected to load first.
    Content.Write("Data/Crystal.json", R"({"Class": "/Script/Vantor.BoosterDestroyColumnData",
        "Properties": {"ParticleCascade": "/Game/Media/ColumnSparks", "Texture": "/Game/Media/Column"}})");
    Mount();

    // Loads lists the media names in the order they must be requested; Classes lists the paths
    // that must be unknown before Load and known after it.
    struct FCase
    {
        const char* Asset;
        std::vector<std::string> Loads;
        std::vector<std::string> Classes;
    };
    const FCase Cases[] = {
        // The theme's Sound is an object reference: its cues wait for that asset's own Load.
        {"/Game/Data/Theme", {"Music2", "Music1", "Background"}, {}},
        {"/Game/Data/Sounds", std::vector<std::string>(std::begin(SoundCues), std::end(SoundCues)), {}},
        {"/Game/Data/Audio", {"Mix", "Effects", "Tunes"}, {}},
        {"/Game/Data/UI", {}, {"/Game/UI/WBP_Screen.WBP_Screen_C"}},
        {"/Game/Data/Grid", {"Board"}, {}},
        {"/Game/Data/Match",
         {"Small", "Large2"},
         {"/Game/Shakes/CS_Match.CS_Match_C", "/Game/Shakes/CS_Fail.CS_Fail_C",
          "/Game/Shakes/CS_Explode.CS_Explode_C", "/Game/Shakes/CS_Better.CS_Better_C",
          "/Game/Shakes/CS_Combo.CS_Combo_C", "/Game/Shakes/CS_All.CS_All_C"}},
        // Only the plain destroy's particles, skipping the element without one; not the texture data.
        {"/Game/Data/Visual", {"Sparks", "Smoke"}, {}},
        {"/Game/Data/Single", {"Single"}, {}},
        {"/Game/Data/Random", {"RandomB", "RandomA"}, {}},
        {"/Game/Data/Events", {"Large", "Default"}, {}},
        {"/Game/Data/Hammer", {"Booster"}, {}},
        {"/Game/Data/Crystal", {"Column", "ColumnSparks"}, {}},
    };
    // The cases share one asset manager, so what one has loaded stays loaded for the next. No
    // medium appears in two cases, because the second would not see it requested.
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Asset);
        Loaded.clear();
        UObject* Asset = Assets->LoadObject(Case.Asset);
        // Has to hold before Execute_Load is called on the asset, hence a check that ends the
        // test.
        ASSERT_TRUE(UAssetLoadingObject::Implements(Asset));
        for (const std::string& Class : Case.Classes)
        {
            // Without this, a class that was already there would make the later check pass without
            // Load having done anything.
            EXPECT_EQ(FindClass(Class), nullptr) << Class << " is loaded before Load";
        }
        EXPECT_TRUE(Loaded.empty()) << "reading the asset loads none of its soft references";

        UAssetLoadingObject::Execute_Load(Asset);
        // Compares whole lists, so a missing, an extra or a misplaced load fails alike.
        EXPECT_EQ(Loaded, Case.Loads);
        for (const std::string& Class : Case.Classes)
        {
            EXPECT_NE(FindClass(Class), nullptr) << Class;
        }

        // Counted after the first Load, so that a second one creating any object shows, even if it
        // requests no file. The record is deliberately not cleared in between.
        const int32 Objects = GetLiveObjectCount();
        UAssetLoadingObject::Execute_Load(Asset);
        EXPECT_EQ(Loaded, Case.Loads) << "a second Load loads nothing new";
        EXPECT_EQ(GetLiveObjectCount(), Objects);
    }
    // Covers the whole run: the element without a particle, for instance, must not be reported as
    // an error.
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

TEST_F(AssetLoadingTest, LoadGoesOnPastReferencesThatCannotBeUsed)
{
    Media("Picture", UTexture2D::StaticClass());
    Media("Background", UTexture2D::StaticClass());
    // Three unusable entries in a row: one without a file, one of the wrong class and a null. The
    // background is loaded after the music, so it shows whether Load got past them.
    Content.Write("Data/Theme.json", R"({"Class": "/Script/Vantor.ThemeData", "Properties": {
        "Music": ["/Game/Media/Missing", "/Game/Media/Picture", null], "BackgroundTexture": "/Game/Media/Background"}})");
    Mount();

    auto* Theme = Assets->LoadObject<UThemeData>("/Game/Data/Theme");
    ASSERT_NE(Theme, nullptr);
    UAssetLoadingObject::Execute_Load(Theme);
    // Missing has no file, so the loader is never asked for it. Picture is loaded and only then
    // turned down for its class, which is why it is in the record.
    EXPECT_EQ(Loaded, (std::vector<std::string>{"Picture", "Background"}));
    EXPECT_EQ(Theme->GetMusic()[1].Get(), nullptr) << "a texture is no sound cue";
    EXPECT_NE(Theme->GetBackgroundTexture().Get(), nullptr);
}

TEST_F(AssetLoadingTest, AContentOverrideReplacesTheNativeLoad)
{
    Media("Background", UTexture2D::StaticClass());
    // The asset names the derived class but sets a property inherited from the theme, so there is
    // a reference that the native Load would have resolved.
    Content.Write("Data/Theme.json", R"({"Class": "/Script/Tests.TestOverridingTheme",
        "Properties": {"BackgroundTexture": "/Game/Media/Background"}})");
    Mount();

    auto* Theme = Assets->LoadObject<UTestOverridingTheme>("/Game/Data/Theme");
    ASSERT_NE(Theme, nullptr);
    // The call goes through the interface and still has to reach the override, not the native
    // version.
    UAssetLoadingObject::Execute_Load(Theme);
    EXPECT_EQ(Theme->Loads, 1);
    // The background is set but was not requested, so the native Load did not run in addition to
    // the override.
    EXPECT_TRUE(Loaded.empty());
}
