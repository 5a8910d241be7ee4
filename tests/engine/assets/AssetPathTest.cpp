/*
 * Checks how ParseAssetPath splits a path into package and object, and which paths it refuses.
 * Failure shows as an empty optional, with the reason in a string the caller may pass or omit.
 */
#include "assets/AssetPath.h"

#include <gtest/gtest.h>

TEST(AssetPath, SplitsPackageAndObject)
{
    struct FCase
    {
        const char* Path;
        const char* Package;
        const char* Object;
    };
    // A /Game/ path without a dot takes its last part as the object name, so both spellings of the
    // first asset give the same result.
    const FCase Cases[] = {
        {"/Game/Data/DA_GameData", "/Game/Data/DA_GameData", "DA_GameData"},
        {"/Game/Data/DA_GameData.DA_GameData", "/Game/Data/DA_GameData", "DA_GameData"},
        {"/Game/Blueprints/BP_Figure.BP_Figure_C", "/Game/Blueprints/BP_Figure", "BP_Figure_C"},
        {"/Script/Vantor.GameData", "/Script/Vantor", "GameData"},
    };
    for (const FCase& Case : Cases)
    {
        const std::optional<FAssetPath> Parsed = ParseAssetPath(Case.Path);
        // Stops the test on failure, since the lines below dereference the optional.
        ASSERT_TRUE(Parsed) << Case.Path;
        EXPECT_EQ(Parsed->Package, Case.Package);
        EXPECT_EQ(Parsed->Object, Case.Object);
    }
}

TEST(AssetPath, RefusesPathsThatCouldLeaveTheContent)
{
    struct FCase
    {
        std::string Path;
        const char* Message;
    };
    // A /Script/ path has no such default: without a dot it names no class. One dot is the limit,
    // and something must follow it.
    const FCase Cases[] = {
        {"Data/X", "path 'Data/X' does not start with /Game/ or /Script/"},
        {"/Engine/X", "does not start with /Game/ or /Script/"},
        {"/Game/../../etc/passwd", "holds '..'"},
        {"/Game/Data\\X", "holds a backslash"},
        {"/Game//X", "has an empty part"},
        {"/Game/Data/", "has an empty part"},
        {std::string("/Game/Da\nta"), "holds a control character"},
        {"/Game/Data/X.", "is not of the form"},
        {"/Game/Data/X.Y.Z", "is not of the form"},
        {"/Script/Vantor", "names no class"},
    };
    for (const FCase& Case : Cases)
    {
        std::string Error;
        EXPECT_FALSE(ParseAssetPath(Case.Path, &Error)) << Case.Path;
        EXPECT_NE(Error.find(Case.Message), std::string::npos) << Case.Path << " gave: " << Error;
    }
}
