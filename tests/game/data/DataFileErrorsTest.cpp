/*
 * Feeds faulty JSON to the property reader and compares the complete list of error texts. A table
 * pairs a class and a JSON text with the messages expected for it, and one test runs each pair
 * twice: first as a pure check without an object, then as a real read. A second test shows that a
 * refused value leaves the default standing while its neighbours are still stored. The messages
 * are compared word for word, so changing their wording in the reader, or an enum's value names,
 * means changing them here.
 */
#include "core/Log.h"
#include "core/PropertyReader.h"
#include "game/data/BoosterDestroySingleData.h"
#include "game/data/ExplosionComponentData.h"
#include "game/data/FigureBehaviorData.h"
#include "game/data/FigureData.h"
#include "game/data/FigureVisualData.h"
#include "game/data/GameData.h"
#include "game/data/GameDeveloperSettings.h"
#include "game/data/MatchComponentData.h"
#include "game/data/QuestSetData.h"
#include "game/data/SceneData.h"
#include "game/data/ScoreComponentData.h"
#include "game/data/SwapComponentData.h"
#include "game/data/ThemeData.h"

#include <gtest/gtest.h>

namespace
{
// One faulty text, the class it is meant for and what the reader must say about it.
struct FErrorCase
{
    UClass* Class;
    // Well-formed JSON whose names or values do not fit the class. It also serves as the label for
    // failures.
    const char* Properties;
    // The exact and complete list: an extra message, a missing one or another order fails.
    // Messages follow the order of the properties in the text.
    std::vector<std::string> Messages;
};

// Adjacent literals inside a message join into one string. Number cases sit close to their limits:
// -2147483649 is one below the smallest int32, and a MatchValue of 1 is one below its least value
// of 2. In the music path, the raw string holds two backslashes, which JSON reads as one, and the
// expected message, an ordinary literal, also holds one.
std::vector<FErrorCase> ErrorCases()
{
    return {
        {UFigureBehaviorData::StaticClass(),
         R"({"SelectEvent": "Jump"})",
         {"Bad.json: property SelectEvent: unknown ESelectBehaviorEvent value 'Jump' (expected one of "
          "Nothing, "
          "Swap, Explode)"}},
        {UExplosionComponentData::StaticClass(),
         R"({"ExplodeMaxMode": "squarenocorners"})",
         {"Bad.json: property ExplodeMaxMode: unknown EExplodeMaxMode value 'squarenocorners' (expected one "
          "of "
          "Cross, Square, SquareNoCorners, All)"}},
        {USceneData::StaticClass(),
         R"({"Alignment": [["Sky", 1.0]], "TranslucentAlignment": {"Grid": 1}})",
         {"Bad.json: property Alignment[0]: unknown ESceneLayer value 'Sky' (expected one of Background, "
          "Grid, "
          "ExplosionBack, Figure, ExplosionFront, ExplosionFront2, Camera)",
          "Bad.json: property TranslucentAlignment: expected an array of [key, value] pairs, found an "
          "object"}},
        {USwapComponentData::StaticClass(),
         R"({"SwapTime": "fast", "bCanSelectWhenFalling": 1})",
         {"Bad.json: property SwapTime: expected a number, found a string",
          "Bad.json: property bCanSelectWhenFalling: expected true or false, found an integer"}},
        {UGameData::StaticClass(),
         R"({"SaveGameName": 7, "RandomSeed": 1.5})",
         {"Bad.json: property SaveGameName: expected a string, found an integer",
          "Bad.json: property RandomSeed: expected an integer, found a number"}},
        {UScoreComponentData::StaticClass(),
         R"({"GoldScore": 3000000000, "BronzeScore": -2147483649})",
         {"Bad.json: property GoldScore: 3000000000 is outside -2147483648 .. 2147483647",
          "Bad.json: property BronzeScore: -2147483649 is outside -2147483648 .. 2147483647"}},
        {UMatchComponentData::StaticClass(),
         R"({"MatchValue": 1})",
         {"Bad.json: property MatchValue: 1 is below 2, the least it may be"}},
        {UMatchComponentData::StaticClass(),
         R"({"MatchValue": -3})",
         {"Bad.json: property MatchValue: -3 is below 2, the least it may be"}},
        {UBoosterDestroySingleData::StaticClass(),
         R"({"NumDefault": -1})",
         {"Bad.json: property NumDefault: -1 is below 0, the least it may be"}},
        {UScoreComponentData::StaticClass(),
         R"({"ScoreForStandardMatch": 100})",
         {"Bad.json: property ScoreForStandardMatch: ScoreComponentData has no such property"}},
        {UGameData::StaticClass(),
         R"({"bUseSpecificRandomSeed": true, "Properties": {}})",
         {"Bad.json: property Properties: GameData has no such property"}},
        {UThemeData::StaticClass(),
         R"({"BackgroundTexture": "/Game/../Secret", "Music": ["Music/Theme", "/Game/Music/A\\B"]})",
         {"Bad.json: property BackgroundTexture: path '/Game/../Secret' holds '..'",
          "Bad.json: property Music[0]: path 'Music/Theme' does not start with /Game/ or /Script/",
          "Bad.json: property Music[1]: path '/Game/Music/A\\B' holds a backslash"}},
        {UFigureData::StaticClass(),
         R"({"FigureClass": "/Script/Vantor.GameData"})",
         {"Bad.json: property FigureClass: class '/Script/Vantor.GameData' is not a Figure"}},
        {UGameDeveloperSettings::StaticClass(),
         R"({"GameData": "/Game/Data/DA_GameData"})",
         {"Bad.json: property GameData: cannot be set on an asset"}},
        {UQuestSetData::StaticClass(),
         R"({"QuestSet": {"Class": "/Script/Vantor.QuestSetType"}})",
         {"Bad.json: property QuestSet: class '/Script/Vantor.QuestSetType' is abstract"}},
        {UQuestSetData::StaticClass(),
         R"({"QuestSet": {"Class": "/Script/Vantor.QuestData"}})",
         {"Bad.json: property QuestSet: class '/Script/Vantor.QuestData' is not a QuestSetType"}},
        {UFigureVisualData::StaticClass(),
         R"({"ParticleOnDestroy": [{"Particle": {"Class": "/Script/Vantor.ParticleSystemData"}},
                                   {"Particle": "/Game/FX/Sparks", "Layer": "Grid"}],
             "ParticleColor": [1, 0, 0]})",
         {"Bad.json: property ParticleOnDestroy[0].Particle: class '/Script/Vantor.ParticleSystemData' is "
          "abstract",
          "Bad.json: property ParticleOnDestroy[1].Particle: expected an inline object {\"Class\": ..., "
          "\"Properties\": {...}}, found a string",
          "Bad.json: property ParticleOnDestroy[1].Layer: FigureParticleInfo has no such property",
          "Bad.json: property ParticleColor: expected an array of 4 numbers, found [1,0,0]"}},
    };
}
} // namespace

// Each bad file is reported in full, property by property, both when the loader only checks it and when
// it reads it into an object; neither crashes nor stops at the first fault.
TEST(DataFileErrors, EveryFaultIsReportedWithItsProperty)
{
    FLogCapture Log;
    for (const FErrorCase& Case : ErrorCases())
    {
        // Several rows share a class, so the JSON text is what tells them apart in a failure.
        SCOPED_TRACE(Case.Properties);
        const FJson Json = FJson::parse(Case.Properties);

        // The last argument, true here and false below, selects checking without storing. That is
        // why the call that follows can pass a null object.
        FPropertyReadContext Check("Bad.json", EPropertyTarget::Defaults, true);
        EXPECT_FALSE(ReadProperties(nullptr, Case.Class, Json, Check));
        // Comparing the whole list also shows that the reader went on after the first fault, since
        // several rows expect more than one message.
        EXPECT_EQ(Check.GetErrors(), Case.Messages);

        // The classes in this table are concrete, so each can be made. A row for an abstract class
        // would not get through this step.
        UObject* Object = NewObject(nullptr, Case.Class);
        ASSERT_NE(Object, nullptr);
        // A new context, because errors gather in the one they are reported to. Reusing the first
        // would put the check's messages in front of these.
        FPropertyReadContext Read("Bad.json", EPropertyTarget::Defaults, false);
        EXPECT_FALSE(ReadProperties(Object, Case.Class, Json, Read));
        // The same list as in the check, so a file's faults are worded alike whether it is merely
        // checked or really loaded.
        EXPECT_EQ(Read.GetErrors(), Case.Messages);
    }
}

// One bad and one good value in the same text, with the bad one first, so that a reader which
// stopped there would miss the good one.
TEST(DataFileErrors, ARefusedValueLeavesTheDefault)
{
    auto* Score = NewObject<UScoreComponentData>();
    FPropertyReadContext Context("Score.json", EPropertyTarget::Defaults, false);
    // A false result does not mean that the object is untouched: the good value has been stored by
    // then.
    EXPECT_FALSE(ReadProperties(Score, UScoreComponentData::StaticClass(),
                                FJson::parse(R"({"GoldScore": 3000000000, "SilverScore": 25000})"), Context));
    // 3000000000 does not fit an int32 and would wrap to -1294967296 if it were cut down. The
    // default of 40000 shows that nothing was stored.
    EXPECT_EQ(Score->GetGoldScore(), 40000);
    // 25000 differs from the default of 30000, so it can only have come from the text.
    EXPECT_EQ(Score->GetSilverScore(), 25000) << "the good values of a file are still read";
}
