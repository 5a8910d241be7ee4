/*
 * Pins down the reflected data model as content files see it. One table holds a row per class, and
 * the first test walks it: it looks the class up by path, compares the reflected names and flags,
 * gets an object, reads an empty JSON object into it if it could be made, and last hands it to the
 * row's own check. The two shorter tests then read small JSON texts and look at what arrived in
 * nested structs, arrays and class references. A property that is renamed, moved or given a new
 * default in a data class needs the same change in its row here.
 */
#include "core/Log.h"
#include "core/PropertyReader.h"
#include "game/data/AssetLoadingObject.h"
#include "game/data/AudioData.h"
#include "game/data/BoosterComponentData.h"
#include "game/data/BoosterDestroyColumnData.h"
#include "game/data/BoosterDestroySingleData.h"
#include "game/data/ComboComponentData.h"
#include "game/data/DestroyComponentData.h"
#include "game/data/ExplosionComponentData.h"
#include "game/data/Figure.h"
#include "game/data/FigureBehaviorData.h"
#include "game/data/FigureData.h"
#include "game/data/FigureFallingComponentData.h"
#include "game/data/FigureSetData.h"
#include "game/data/FigureVisualData.h"
#include "game/data/FigureVisualTextureEventBasedData.h"
#include "game/data/FigureVisualTextureRandomData.h"
#include "game/data/FigureVisualTextureSingleData.h"
#include "game/data/FlowData_Match.h"
#include "game/data/FlowTimerComponentData.h"
#include "game/data/GameData.h"
#include "game/data/GameDeveloperSettings.h"
#include "game/data/GameOverComponentData.h"
#include "game/data/GridData_TilemapBased.h"
#include "game/data/InputData.h"
#include "game/data/InputReactComponentData.h"
#include "game/data/IntArray.h"
#include "game/data/MatchComponentData.h"
#include "game/data/ParticleSystemData_Cascade.h"
#include "game/data/ParticleSystemData_Niagara.h"
#include "game/data/QuestData.h"
#include "game/data/QuestObjectiveData.h"
#include "game/data/QuestSetData.h"
#include "game/data/QuestSetType.h"
#include "game/data/SceneData.h"
#include "game/data/ScoreComponentData.h"
#include "game/data/SelectComponentData.h"
#include "game/data/SoundThemeData.h"
#include "game/data/SwapComponentData.h"
#include "game/data/ThemeData.h"
#include "game/data/UISystemData.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Flattens the map into a vector in iteration order, so that a single EXPECT_EQ compares keys,
// values and order together. Two maps with equal entries in a different order give different
// vectors. An empty map gives an empty vector.
template <class K, class V> std::vector<std::pair<K, V>> Entries(const TOrderedMap<K, V>& Map)
{
    std::vector<std::pair<K, V>> Result;
    for (const auto& Entry : Map)
    {
        Result.emplace_back(Entry.Key, Entry.Value);
    }
    return Result;
}

// Bits that are combined in FClassCase::Kind. Loads alone (2) is a concrete class that loads
// assets, and Abstract | Loads (3) is an abstract one that does.
enum EKind : uint32
{
    // Zero has no bit to test for, so a class counts as concrete when the Abstract bit is absent.
    // The name is there to make such rows readable.
    Concrete = 0,
    Abstract = 1u << 0,
    // Must agree with what UAssetLoadingObject::Implements answers for the object, in both
    // directions: a missing bit fails the test just as a surplus one does.
    Loads = 1u << 1,
};

// One class of the data model: where content finds it, the names content writes (in declaration order,
// parents first), whether content may make it, whether it loads soft references ahead of play, and what
// a new object holds.
struct FClassCase
{
    // Compared by address with the result of the path lookup, and also used to create the object
    // under test.
    UClass* Class;
    // Points at a string literal, so it outlives the row. It doubles as the label that failures
    // are printed with.
    const char* Path;
    // Compared as a whole sequence, so order matters as much as spelling. A derived class repeats
    // the inherited names at the front of its list.
    std::vector<std::string> Properties;
    // Held as uint32 because or-ing two EKind values gives an integer, which does not convert back
    // to the enum by itself.
    uint32 Kind;
    // Takes the base type so that rows for unrelated classes fit in one vector. Case() wraps the
    // typed check to match this signature.
    std::function<void(const UObject*)> Check;
};

// Builds a row from the one type T, which supplies both the class and the type the check receives,
// so the two cannot drift apart. T has to be spelled out by the caller, and the lambda then
// converts to the std::function parameter. Leaving the check out gives an empty function.
template <class T>
FClassCase Case(const char* Path, std::vector<std::string> Properties, uint32 Kind,
                std::function<void(const T&)> Check = {})
{
    // The typed check is captured by value, since the row is kept after this call has returned and
    // its parameters are gone.
    return {T::StaticClass(), Path, std::move(Properties), Kind,
            [Check](const UObject* Object)
            {
                // Calling an empty std::function throws, so rows without a check, such as the one
                // for UGridData, depend on this test.
                if (Check)
                {
                    // The cast is not verified at run time. It holds because the test passes an
                    // object of the row's own Class, which is T's class.
                    Check(*static_cast<const T*>(Object));
                }
            }};
}

// The 21 names of USoundThemeData in the order reflection must report them. A new cue has to be
// inserted at its declared position, not simply added at the end.
std::vector<std::string> SoundCueNames()
{
    return {"MatchSound",         "MatchSoundBetter",    "MatchSoundCombo",    "MatchBlockSound",
            "MatchFailSound",     "SelectSound",         "DeselectSound",      "ComboIncreasedSound",
            "ComboMaxSound",      "ExplodeSound",        "ExplodeMaxSound",    "FigureLandSound",
            "TimerTickSound",     "TimerTickFinalSound", "VictorySound",       "DefeatSound",
            "Victory_FirstPlace", "Victory_SecondPlace", "Victory_ThirdPlace", "BoosterHammerSound",
            "BoosterCrystalSound"};
}

// Builds the table anew on each call, so the StaticClass() calls happen while a test runs and not
// during static initialisation. Rows may stand in any order, because the test treats them
// independently. A new data class is covered once it has a row here; nothing in the test finds
// classes that the table leaves out.
std::vector<FClassCase> ClassCases()
{
    return {
        Case<UGameDeveloperSettings>("/Script/Vantor.GameDeveloperSettings", {"GameData"}, Concrete,
                                     [](const UGameDeveloperSettings& Settings)
                                     {
                                         // The reference is a soft one, so the check asks whether
                                         // it is null and does not compare it with a pointer.
                                         EXPECT_TRUE(Settings.GetGameData().IsNull());
                                         // The config name is a property of the class and not of
                                         // the object, so it is reached through GetClass().
                                         EXPECT_EQ(Settings.GetClass()->GetConfigName(), "Game");
                                     }),
        Case<UGameData>("/Script/Vantor.GameData",
                        {"FlowData", "FigureSetData", "GridData", "SceneData", "InputData", "ThemeData",
                         "UIData", "AudioData", "SaveGameName", "bUseSpecificRandomSeed", "RandomSeed"},
                        Concrete,
                        [](const UGameData& Data)
                        {
                            // The eight object references are checked in the order of the name
                            // list above. They start null, so code that reads a fresh UGameData
                            // has to expect null from these getters until content fills them in.
                            EXPECT_EQ(Data.GetFlowData(), nullptr);
                            EXPECT_EQ(Data.GetFigureSetData(), nullptr);
                            EXPECT_EQ(Data.GetGridData(), nullptr);
                            EXPECT_EQ(Data.GetSceneData(), nullptr);
                            EXPECT_EQ(Data.GetInputData(), nullptr);
                            EXPECT_EQ(Data.GetThemeData(), nullptr);
                            EXPECT_EQ(Data.GetUIData(), nullptr);
                            EXPECT_EQ(Data.GetAudioData(), nullptr);
                            // The save name is the one text default of this class, and it starts
                            // non-empty, so a file that leaves it out still yields a usable
                            // string.
                            EXPECT_EQ(Data.GetSaveGameName(), "PlayerSaveGame");
                            EXPECT_FALSE(Data.GetUseSpecificRandomSeed());
                            EXPECT_EQ(Data.GetRandomSeed(), 0);
                        }),
        Case<USceneData>("/Script/Vantor.SceneData", {"Alignment", "TranslucentAlignment"}, Concrete,
                         [](const USceneData& Data)
                         {
                             using S = ESceneLayer;
                             using T = ETranslucentLayer;
                             // The seven scene layers are spaced 1000 apart, from Background at
                             // 1000 to Camera at 7000. The element type has to be the same pair
                             // type that Entries() returns, or the vectors could not be compared.
                             const std::vector<std::pair<S, float>> Depths = {
                                 {S::Background, 1000.f},     {S::Grid, 2000.f},
                                 {S::ExplosionBack, 3000.f},  {S::Figure, 4000.f},
                                 {S::ExplosionFront, 5000.f}, {S::ExplosionFront2, 6000.f},
                                 {S::Camera, 7000.f}};
                             // The translucent layers count up from 0 in steps of 1. This list
                             // splits the figures into static (3) and dynamic (4) and has no
                             // camera, so the positions do not line up with the scene layers:
                             // ExplosionFront is 5 here, though it is also the fifth entry above,
                             // where counting starts at 1.
                             const std::vector<std::pair<T, float>> Priorities = {
                                 {T::Background, 0.f},     {T::Grid, 1.f},          {T::ExplosionBack, 2.f},
                                 {T::FigureStatic, 3.f},   {T::FigureDynamic, 4.f}, {T::ExplosionFront, 5.f},
                                 {T::ExplosionFront2, 6.f}};
                             // The comparison covers order too: swapping Grid and Figure in the
                             // map fails even if both keep their depths.
                             EXPECT_EQ(Entries(Data.GetAlignment()), Depths);
                             EXPECT_EQ(Entries(Data.GetTranslucentAlignment()), Priorities);
                         }),
        Case<UThemeData>("/Script/Vantor.ThemeData", {"BackgroundTexture", "Music", "Sound"}, Loads,
                         [](const UThemeData& Data)
                         {
                             // Three forms of "nothing set" meet here: a null soft reference, an
                             // empty array and a null object pointer. Each needs its own kind of
                             // test.
                             EXPECT_TRUE(Data.GetBackgroundTexture().IsNull());
                             EXPECT_TRUE(Data.GetMusic().empty());
                             EXPECT_EQ(Data.GetSound(), nullptr);
                         }),
        Case<USoundThemeData>("/Script/Vantor.SoundThemeData", SoundCueNames(), Loads,
                              [](const USoundThemeData& Data)
                              {
                                  // The first and the last cue stand in for the whole list. The
                                  // names in between are covered by the property comparison, but
                                  // their defaults are not read here.
                                  EXPECT_TRUE(Data.GetMatchSound().IsNull());
                                  EXPECT_TRUE(Data.GetBoosterCrystalSound().IsNull());
                              }),
        Case<UAudioData>("/Script/Vantor.AudioData", {"SoundMix", "Sound", "Music"}, Loads,
                         [](const UAudioData& Data)
                         {
                             // Sound and Music are soft references in this class, whereas the
                             // theme's properties of the same names are an object pointer and an
                             // array. The two cannot be checked in the same way.
                             EXPECT_TRUE(Data.GetSoundMix().IsNull());
                             EXPECT_TRUE(Data.GetSound().IsNull());
                             EXPECT_TRUE(Data.GetMusic().IsNull());
                         }),
        Case<UUISystemData>("/Script/Vantor.UISystemData", {"RootWidgetClass"}, Loads,
                            [](const UUISystemData& Data)
                            { EXPECT_TRUE(Data.GetRootWidgetClass().IsNull()); }),
        Case<UInputData>("/Script/Vantor.InputData", {"bEnableGamepad", "StickSpeed", "StickTolerance"},
                         Concrete,
                         [](const UInputData& Data)
                         {
                             EXPECT_FALSE(Data.GetEnableGamepad()) << "the gamepad cursor starts off";
                             EXPECT_EQ(Data.GetStickSpeed(), 250.f);
                             // 0.01 has no exact binary form, so the expected value must be
                             // written as a float literal. The same number as a double would
                             // differ from the stored float, and EXPECT_EQ allows no tolerance.
                             EXPECT_EQ(Data.GetStickTolerance(), 0.01f);
                         }),
        Case<UFigureData>("/Script/Vantor.FigureData", {"FigureClass", "Visual", "Behavior"}, Concrete,
                          [](const UFigureData& Data)
                          {
                              // The getter returns a wrapper around a class reference, and Get()
                              // takes the bare class pointer out of it.
                              EXPECT_EQ(Data.GetFigureClass().Get(), nullptr);
                              EXPECT_EQ(Data.GetVisual(), nullptr);
                              EXPECT_EQ(Data.GetBehavior(), nullptr);
                          }),
        Case<UFigureBehaviorData>("/Script/Vantor.FigureBehaviorData", {"SelectEvent", "MatchEvent"},
                                  Concrete,
                                  [](const UFigureBehaviorData& Data)
                                  {
                                      // The two events do not share a neutral start: selecting
                                      // begins at Nothing, while matching begins at Match. A file
                                      // that leaves both out therefore still gets a match event.
                                      EXPECT_EQ(Data.GetSelectEvent(), ESelectBehaviorEvent::Nothing);
                                      EXPECT_EQ(Data.GetMatchEvent(), EMatchBehaviorEvent::Match);
                                  }),
        Case<UFigureVisualData>("/Script/Vantor.FigureVisualData",
                                {"TextureData", "ParticleOnDestroy", "ParticleOnExplode",
                                 "ParticleOnExplodeAll", "ParticleOnBooster1", "ParticleOnBooster2",
                                 "ParticleColor", "ParticleColorMultiplier", "ParticleColorName"},
                                Loads,
                                [](const UFigureVisualData& Data)
                                {
                                    // The texture is a single object, while the particle
                                    // properties that follow are arrays, hence null here and
                                    // empty() below.
                                    EXPECT_EQ(Data.GetTextureData(), nullptr);
                                    EXPECT_TRUE(Data.GetParticleOnDestroy().empty());
                                    EXPECT_TRUE(Data.GetParticleOnExplode().empty());
                                    EXPECT_TRUE(Data.GetParticleOnExplodeAll().empty());
                                    EXPECT_TRUE(Data.GetParticleOnBooster1().empty());
                                    EXPECT_TRUE(Data.GetParticleOnBooster2().empty());
                                    // All four components are zero, alpha included. Opaque black,
                                    // with an alpha of 1, would fail.
                                    EXPECT_EQ(Data.GetParticleColor(), FLinearColor(0.f, 0.f, 0.f, 0.f));
                                    // One in each component is the neutral factor of a product, so
                                    // a colour scaled by the default stays as it was.
                                    EXPECT_EQ(Data.GetParticleColorMultiplier(), FVector(1.f, 1.f, 1.f));
                                    // Compared through ToString(), so the expected value can stay
                                    // a plain literal.
                                    EXPECT_EQ(Data.GetParticleColorName().ToString(), "Color");
                                }),
        Case<UFigureVisualTextureData>("/Script/Vantor.FigureVisualTextureData", {}, Abstract,
                                       [](const UFigureVisualTextureData& Data)
                                       { EXPECT_TRUE(Data.GetTexture().IsNull()); }),
        Case<UFigureVisualTextureSingleData>(
            "/Script/Vantor.FigureVisualTextureSingleData", {"Texture"}, Loads,
            [](const UFigureVisualTextureSingleData& Data) { EXPECT_TRUE(Data.GetTexture().IsNull()); }),
        Case<UFigureVisualTextureRandomData>(
            "/Script/Vantor.FigureVisualTextureRandomData", {"Textures"}, Loads,
            [](const UFigureVisualTextureRandomData& Data) { EXPECT_TRUE(Data.GetTextures().empty()); }),
        Case<UFigureVisualTextureEventBasedData>("/Script/Vantor.FigureVisualTextureEventBasedData",
                                                 {"Textures"}, Loads,
                                                 [](const UFigureVisualTextureEventBasedData& Data)
                                                 { EXPECT_TRUE(Data.GetTextures().IsEmpty()); }),
        Case<UFigureSetData>("/Script/Vantor.FigureSetData", {"Figures"}, Concrete,
                             [](const UFigureSetData& Data) { EXPECT_TRUE(Data.GetFigures().IsEmpty()); }),
        Case<UParticleSystemData>("/Script/Vantor.ParticleSystemData", {}, Abstract),
        Case<UParticleSystemData_Cascade>("/Script/Vantor.ParticleSystemData_Cascade", {"Particle"}, Concrete,
                                          [](const UParticleSystemData_Cascade& Data)
                                          { EXPECT_TRUE(Data.GetParticle().IsNull()); }),
        Case<UParticleSystemData_Niagara>("/Script/Vantor.ParticleSystemData_Niagara", {"Particle"}, Concrete,
                                          [](const UParticleSystemData_Niagara& Data)
                                          { EXPECT_TRUE(Data.GetParticle().IsNull()); }),
        Case<UGridData>("/Script/Vantor.GridData", {}, Abstract),
        Case<UGridData_TilemapBased>(
            "/Script/Vantor.GridData_TilemapBased",
            {"TileMap", "TileMapOffset", "TileMapLayerName", "TilemapFigureMetadataName"}, Loads,
            [](const UGridData_TilemapBased& Data)
            {
                EXPECT_TRUE(Data.GetTileMap().IsNull());
                // This offset starts at 2 and not at zero, so a file that wants no offset has to
                // write 0 itself.
                EXPECT_EQ(Data.GetTileMapOffset(), 2);
                // The layer name is a text and is compared with another text built from a string,
                // while the metadata name below is turned into a string first.
                EXPECT_EQ(Data.GetTileMapLayerName(), FText::FromString("base"));
                EXPECT_EQ(Data.GetTilemapFigureMetadataName().ToString(), "gem");
            }),
        Case<UFlowData>("/Script/Vantor.FlowData", {}, Abstract),
        Case<UFlowData_Match>("/Script/Vantor.FlowData_Match",
                              {"MatchData", "QuestSet", "SwapData", "DestroyData", "SelectSystemData",
                               "FallingData", "ComboData", "ScoreData", "FlowTimerData", "BoosterData",
                               "GameOverData", "ExplosionData", "InputSystemData"},
                              Concrete,
                              [](const UFlowData_Match& Data)
                              {
                                  // Four of the thirteen references are sampled. A reference that
                                  // is added to the class must be entered in the name list, but
                                  // fails nothing here if its default is not null.
                                  EXPECT_EQ(Data.GetMatchData(), nullptr);
                                  EXPECT_EQ(Data.GetQuestSet(), nullptr);
                                  EXPECT_EQ(Data.GetBoosterData(), nullptr);
                                  EXPECT_EQ(Data.GetInputSystemData(), nullptr);
                              }),
        Case<UMatchComponentData>("/Script/Vantor.MatchComponentData",
                                  {"MatchValue", "CameraShakeMatch", "CameraShakeMatchFail",
                                   "CameraShakeExplode", "CameraShakeMatchBetter", "CameraShakeMatchCombo",
                                   "CameraShakeExplodeAll", "ForceFeedbackSmall", "ForceFeedbackLarge"},
                                  Loads,
                                  [](const UMatchComponentData& Data)
                                  {
                                      // Three lies above the least value that a file may give,
                                      // which is 2. A default below that limit would be one that
                                      // no file could write.
                                      EXPECT_EQ(Data.GetMatchValue(), 3);
                                      // The first and the last of the eight soft references are
                                      // sampled, one from the camera shakes and one from the force
                                      // feedbacks.
                                      EXPECT_TRUE(Data.GetCameraShakeMatch().IsNull());
                                      EXPECT_TRUE(Data.GetForceFeedbackLarge().IsNull());
                                  }),
        Case<USwapComponentData>(
            "/Script/Vantor.SwapComponentData",
            {"SwapTime", "bCanSelectWhenSwapActive", "bCanSelectWhenFalling", "bCanSelectWhenDestroying"},
            Concrete,
            [](const USwapComponentData& Data)
            {
                EXPECT_EQ(Data.GetSwapTime(), 0.25f);
                // The three permissions start off, so a file has to turn on each one that it
                // wants.
                EXPECT_FALSE(Data.GetCanSelectWhenSwapActive());
                EXPECT_FALSE(Data.GetCanSelectWhenFalling());
                EXPECT_FALSE(Data.GetCanSelectWhenDestroying());
            }),
        Case<UDestroyComponentData>("/Script/Vantor.DestroyComponentData", {"DestroyTime"}, Concrete,
                                    [](const UDestroyComponentData& Data)
                                    { EXPECT_EQ(Data.GetDestroyTime(), 0.15f); }),
        Case<USelectComponentData>(
            "/Script/Vantor.SelectComponentData", {"bDropSelectionOnRelease"}, Concrete,
            [](const USelectComponentData& Data) { EXPECT_TRUE(Data.GetDropSelectionOnRelease()); }),
        Case<UFigureFallingComponentData>("/Script/Vantor.FigureFallingComponentData",
                                          {"Acceleration", "InitialSpeed", "bUseOverallSpeed",
                                           "FallingStateMinTime", "FallingStateMaxTime"},
                                          Concrete,
                                          [](const UFigureFallingComponentData& Data)
                                          {
                                              EXPECT_EQ(Data.GetAcceleration(), 1800.f);
                                              EXPECT_EQ(Data.GetInitialSpeed(), 300.f);
                                              EXPECT_FALSE(Data.GetUseOverallSpeed());
                                              // The minimum and maximum are separate properties,
                                              // and the defaults keep them in order, with 0 below
                                              // 0.5. Whoever changes one should look at the other.
                                              EXPECT_EQ(Data.GetFallingStateMinTime(), 0.f);
                                              EXPECT_EQ(Data.GetFallingStateMaxTime(), 0.5f);
                                          }),
        Case<UComboComponentData>("/Script/Vantor.ComboComponentData", {"MaxCombo", "StartComboCount"},
                                  Concrete,
                                  [](const UComboComponentData& Data)
                                  {
                                      // The start count of 1 lies below the maximum of 5, so the
                                      // defaults leave room for a combo to grow.
                                      EXPECT_EQ(Data.GetMaxCombo(), 5);
                                      EXPECT_EQ(Data.GetStartComboCount(), 1);
                                  }),
        Case<UScoreComponentData>("/Script/Vantor.ScoreComponentData",
                                  {"ScoreForStandartMatch", "ScoreForBetterMatch", "ScoreForComboMatch",
                                   "ScoreForExplosion", "ScoreForAllExplosion", "ScoreForBooster",
                                   "GoldScore", "SilverScore", "BronzeScore"},
                                  Concrete,
                                  [](const UScoreComponentData& Data)
                                  {
                                      // Content has to write the key exactly as
                                      // ScoreForStandartMatch. The spelling ScoreForStandardMatch
                                      // is refused as an unknown property, so renaming the
                                      // property would invalidate files that set it.
                                      EXPECT_EQ(Data.GetScoreForStandartMatch(), 100);
                                      EXPECT_EQ(Data.GetScoreForBetterMatch(), 150);
                                      EXPECT_EQ(Data.GetScoreForComboMatch(), 100);
                                      EXPECT_EQ(Data.GetScoreForExplosion(), 100);
                                      EXPECT_EQ(Data.GetScoreForAllExplosion(), 100);
                                      EXPECT_EQ(Data.GetScoreForBooster(), 150);
                                      // The three thresholds fall from gold to bronze in steps of
                                      // 10000. They are independent properties, so a file that
                                      // sets just one of them is combined with the defaults of the
                                      // other two.
                                      EXPECT_EQ(Data.GetGoldScore(), 40000);
                                      EXPECT_EQ(Data.GetSilverScore(), 30000);
                                      EXPECT_EQ(Data.GetBronzeScore(), 20000);
                                  }),
        Case<UFlowTimerComponentData>("/Script/Vantor.FlowTimerComponentData",
                                      {"TimerSeconds", "TimerWarningTime"}, Concrete,
                                      [](const UFlowTimerComponentData& Data)
                                      {
                                          EXPECT_EQ(Data.GetTimerSeconds(), 90.f);
                                          // The warning time is a tenth of the default timer, 9
                                          // against 90. A file that shortens the timer below 9
                                          // without setting this as well ends up with a warning
                                          // time longer than the timer.
                                          EXPECT_EQ(Data.GetTimerWarningTime(), 9.f);
                                      }),
        Case<UBoosterComponentData>("/Script/Vantor.BoosterComponentData",
                                    {"Boosters", "bDeselectOnEachUse", "bCanSelectOtherBooster"}, Concrete,
                                    [](const UBoosterComponentData& Data)
                                    {
                                        EXPECT_TRUE(Data.GetBoosters().empty());
                                        // The two flags start on opposite values, so a mix-up
                                        // between their getters would show here.
                                        EXPECT_TRUE(Data.GetDeselectOnEachUse());
                                        EXPECT_FALSE(Data.GetCanSelectOtherBooster());
                                    }),
        Case<UGameOverComponentData>("/Script/Vantor.GameOverComponentData", {"GameOverPauseTime"}, Concrete,
                                     [](const UGameOverComponentData& Data)
                                     { EXPECT_EQ(Data.GetGameOverPauseTime(), 0.1f); }),
        Case<UExplosionComponentData>(
            "/Script/Vantor.ExplosionComponentData",
            {"bExplodeGenericByCross", "ExplodeGenericComboToPointMap", "ExplodeDelay",
             "ExplodeDelayInitialAccumulate", "bWaitDestroyingFigures", "ExplodeMaxMode", "ExplodeMaxRadius",
             "ExplodeMaxDelay", "ExplodeMaxDelayInitial", "ExplodeMaxDelayAccumulate"},
            Concrete,
            [](const UExplosionComponentData& Data)
            {
                // The defaults of the ordinary explosion come first and those of the ExplodeMax
                // group after them. Both groups have a delay, an initial value and an accumulating
                // value, so it is easy to edit the wrong one.
                EXPECT_TRUE(Data.GetExplodeGenericByCross());
                EXPECT_TRUE(Data.GetExplodeGenericComboToPointMap().IsEmpty());
                EXPECT_EQ(Data.GetExplodeDelay(), 0.05f);
                // One property covers both the initial and the accumulating delay here, while the
                // ExplodeMax group has one for each, at 0 and 0.1.
                EXPECT_EQ(Data.GetExplodeDelayInitialAccumulate(), 0.085f);
                EXPECT_TRUE(Data.GetWaitDestroyingFigures());
                // Compared as an enum value. Files write the name instead, and its case must
                // match: squarenocorners is refused.
                EXPECT_EQ(Data.GetExplodeMaxMode(), EExplodeMaxMode::SquareNoCorners);
                EXPECT_EQ(Data.GetExplodeMaxRadius(), 2);
                EXPECT_EQ(Data.GetExplodeMaxDelay(), 0.1f);
                EXPECT_EQ(Data.GetExplodeMaxDelayInitial(), 0.f);
                EXPECT_EQ(Data.GetExplodeMaxDelayAccumulate(), 0.1f);
            }),
        Case<UInputReactComponentData>("/Script/Vantor.InputReactComponentData",
                                       {"InputDistanceMode", "ProcessInputDistance"}, Concrete,
                                       [](const UInputReactComponentData& Data)
                                       {
                                           // This mode is checked as a plain number, unlike
                                           // ExplodeMaxMode, which is compared with a named enum
                                           // value.
                                           EXPECT_EQ(Data.GetInputDistanceMode(), 0);
                                           EXPECT_EQ(Data.GetProcessInputDistance(), 5.f);
                                       }),
        Case<UQuestSetData>("/Script/Vantor.QuestSetData", {"QuestSet"}, Concrete,
                            [](const UQuestSetData& Data) { EXPECT_EQ(Data.GetQuestSet(), nullptr); }),
        Case<UQuestSetType>("/Script/Vantor.QuestSetType", {}, Abstract),
        Case<UQuestSetType_Single>("/Script/Vantor.QuestSetType_Single", {"Quest"}, Concrete,
                                   [](const UQuestSetType_Single& Set)
                                   { EXPECT_EQ(Set.GetQuest(), nullptr); }),
        Case<UQuestSetType_Sequence>("/Script/Vantor.QuestSetType_Sequence", {"Quests"}, Concrete,
                                     [](const UQuestSetType_Sequence& Set)
                                     { EXPECT_TRUE(Set.GetQuests().empty()); }),
        Case<UQuestData>("/Script/Vantor.QuestData", {"Objectives"}, Concrete,
                         [](const UQuestData& Data) { EXPECT_TRUE(Data.GetObjectives().empty()); }),
        Case<UQuestObjectiveData>("/Script/Vantor.QuestObjectiveData", {}, Abstract),
        Case<UQuestObjectiveData_MatchNFigures>("/Script/Vantor.QuestObjectiveData_MatchNFigures",
                                                {"MatchData", "Num"}, Concrete,
                                                [](const UQuestObjectiveData_MatchNFigures& Data)
                                                {
                                                    EXPECT_EQ(Data.GetMatchData(), nullptr);
                                                    // The count starts at 20 while the object to match
                                                    // starts null, so a file that gives just a number
                                                    // still leaves the objective without its MatchData.
                                                    EXPECT_EQ(Data.GetNum(), 20);
                                                }),
        Case<UQuestObjectiveData_TimerFinished>("/Script/Vantor.QuestObjectiveData_TimerFinished", {},
                                                Concrete),
        Case<UBoosterData>("/Script/Vantor.BoosterData", {"Texture", "NumDefault"}, Abstract | Loads,
                           [](const UBoosterData& Data)
                           {
                               // This is the one row with both bits set. The class cannot be made,
                               // so these values come from its class default object, yet that
                               // object must still report the asset-loading interface.
                               EXPECT_TRUE(Data.GetTexture().IsNull());
                               EXPECT_EQ(Data.GetNumDefault(), 1);
                           }),
        Case<UBoosterDestroySingleData>(
            "/Script/Vantor.BoosterDestroySingleData", {"Texture", "NumDefault"}, Loads,
            [](const UBoosterDestroySingleData& Data) { EXPECT_EQ(Data.GetNumDefault(), 1); }),
        Case<UBoosterDestroyColumnData>("/Script/Vantor.BoosterDestroyColumnData",
                                        {"Texture", "NumDefault", "ParticleCascade", "DestroyDelay"}, Loads,
                                        [](const UBoosterDestroyColumnData& Data)
                                        {
                                            // NumDefault is inherited and read through the derived
                                            // type, which shows that the parent's default survives
                                            // in the child. Texture and NumDefault therefore come
                                            // before this class's own two names in the list.
                                            EXPECT_EQ(Data.GetNumDefault(), 1);
                                            EXPECT_TRUE(Data.GetParticleCascade().IsNull());
                                            EXPECT_EQ(Data.GetDestroyDelay(), 0.1f);
                                        }),
    };
}
} // namespace

// Runs the same steps for each row. Most comparisons use EXPECT, so one run reports the mismatches
// of many classes together and does not end at the first.
TEST(DataDefaults, EveryClassHasItsPathPropertiesAndDefaults)
{
    // Has to exist before the loop starts, so that errors logged while classes are looked up,
    // created and read are captured for the last check of the test.
    FLogCapture Log;
    for (const FClassCase& Case : ClassCases())
    {
        // Adds the class path to failures raised in this pass. Without it, a failing line would
        // look the same for each row, since they share the code below.
        SCOPED_TRACE(Case.Path);
        // Compares addresses, so finding a different class under this path fails just as finding
        // none does.
        EXPECT_EQ(FindClass(Case.Path), Case.Class);

        // Declared inside the loop so that each class starts from an empty list and the names of
        // the previous row do not carry over.
        std::vector<std::string> Names;
        Case.Class->ForEachProperty([&](const FProperty& Property) { Names.push_back(Property.Name); });
        // Vector equality catches a missing, surplus, misspelt or moved property alike, and the
        // failure prints both lists.
        EXPECT_EQ(Names, Case.Properties);

        const bool bAbstract = (Case.Kind & Abstract) != 0;
        // Works in both directions: a concrete class marked abstract fails, and so does an
        // abstract one without the flag.
        EXPECT_EQ(Case.Class->HasAnyClassFlags(CLASS_Abstract), bAbstract);
        // Abstract classes cannot be made; their defaults are those of the class default object.
        UObject* Object = bAbstract ? Case.Class->GetDefaultObject() : NewObject(nullptr, Case.Class);
        // An ASSERT, because the object is used right after this. It leaves the whole test, so the
        // rows that follow are not visited.
        ASSERT_NE(Object, nullptr);
        // Masking picks out one bit. For Abstract | Loads, 3 & 2 is 2 and the interface is
        // expected; for plain Abstract, 1 & 2 is 0 and it must be absent.
        EXPECT_EQ(UAssetLoadingObject::Implements(Object), (Case.Kind & Loads) != 0);
        // The object of an abstract class is the class default object, shared by the whole class,
        // so the read is kept to objects made for this row.
        if (!bAbstract)
        {
            // A file that sets nothing leaves every default in place.
            FPropertyReadContext Context("Defaults.json", EPropertyTarget::Defaults, false);
            // Comes before the row's check on purpose: the check then sees the values as they
            // stand after a read, not just after construction.
            EXPECT_TRUE(ReadProperties(Object, Case.Class, FJson::object(), Context));
        }
        Case.Check(Object);
    }
    // Values can match while something was still logged as an error on the way. Joined() adds the
    // captured text to the failure.
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

// Array elements are structs created by the reader, so their defaults cannot be seen on a fresh
// object, whose arrays are empty. This test makes two elements through JSON to look at them.
TEST(DataDefaults, NewArrayElementsStartOnTheExplosionBackLayers)
{
    auto* Visual = NewObject<UFigureVisualData>();
    FPropertyReadContext Context("Visual.json", EPropertyTarget::Defaults, false);
    // The first element sets nothing and shows the pure struct defaults. The second sets one field
    // and shows that the others are left alone.
    const FJson Json = FJson::parse(R"({"ParticleOnDestroy": [{}, {"SceneLayer": "Figure"}]})");
    // An ASSERT, since the elements are indexed below. The message after it is evaluated just when
    // the assertion fails, so a successful read with an empty error list never reaches the [0].
    ASSERT_TRUE(ReadProperties(Visual, UFigureVisualData::StaticClass(), Json, Context))
        << Context.GetErrors()[0];
    const std::vector<FFigureParticleInfo>& Particles = Visual->GetParticleOnDestroy();
    // Also an ASSERT, because both elements are accessed next and a shorter array would be read
    // past its end.
    ASSERT_EQ(Particles.size(), 2u);
    EXPECT_EQ(Particles[0].Particle, nullptr);
    // The two layers are values of different enums that share the name ExplosionBack. In the
    // default scene data it stands for 3000 in the first and 2 in the second.
    EXPECT_EQ(Particles[0].SceneLayer, ESceneLayer::ExplosionBack);
    EXPECT_EQ(Particles[0].TranslucentLayer, ETranslucentLayer::ExplosionBack);
    // Differs from the default, so it proves that the written value was read.
    EXPECT_EQ(Particles[1].SceneLayer, ESceneLayer::Figure);
    EXPECT_EQ(Particles[1].TranslucentLayer, ETranslucentLayer::ExplosionBack)
        << "an absent field keeps its default";

    // FIntArray is a plain struct and not an object, so it lives on the stack and is read through
    // ReadStruct, with its address and its struct description.
    FIntArray Ints;
    // A context of its own keeps the errors of this read apart from those of the object above.
    FPropertyReadContext IntsContext("Ints.json", EPropertyTarget::Defaults, false);
    EXPECT_TRUE(
        ReadStruct(&Ints, FIntArray::StaticStruct(), FJson::parse(R"({"Ints": [3, 1]})"), IntsContext));
    // The values are given in falling order to show that the array keeps the file's order and does
    // not sort. The extra parentheses stop the macro from splitting the braced list at its comma.
    EXPECT_EQ(Ints.Ints, (std::vector<int32>{3, 1}));
}

// The class reference is written as a string in JSON and must arrive as the class itself.
TEST(DataDefaults, AFigureKindNamesItsActorClassByPath)
{
    auto* Figure = NewObject<UFigureData>();
    FPropertyReadContext Context("Figure.json", EPropertyTarget::Defaults, false);
    EXPECT_TRUE(ReadProperties(Figure, UFigureData::StaticClass(),
                               FJson::parse(R"({"FigureClass": "/Script/Vantor.Figure"})"), Context));
    // Comparing with the static class shows that the path was resolved and not merely stored. The
    // opposite case, a path to a class that is not a Figure, is refused with an error.
    EXPECT_EQ(Figure->GetFigureClass().Get(), AFigure::StaticClass());
}
