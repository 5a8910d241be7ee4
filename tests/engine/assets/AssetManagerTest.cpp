/*
 * Runs FAssetManager against real files in temporary content folders. A test writes JSON or PNG
 * files first, then builds a manager on that folder, asks for objects by path, by file or all at
 * once, and checks both the returned objects and the captured log. The fixture supplies the folder
 * and the log, while the table of bad files makes fresh ones per case. The data assets are mostly
 * UTestPart objects, whose properties cover references, lists and inline objects.
 */
#include "assets/AssetManager.h"
#include "AssetTestClasses.h"
#include "core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// Builds the 24 bytes a PNG starts with: 8 of signature, the chunk length 13, the name IHDR, then
// width and height as four big-endian bytes each. No pixels follow, so the result suits tests that
// need no more than a texture's size. The sizes are uint8 and fill the lowest byte, so 255 is the
// largest side: Png(16, 8) ends in 0, 0, 0, 16, 0, 0, 0, 8.
std::string Png(uint8 Width, uint8 Height)
{
    const unsigned char Header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',  0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    Width, 0, 0, 0, Height};
    // The explicit length is needed because the header holds zero bytes: building from the pointer
    // alone would stop at the first one, after the 8 signature bytes.
    return std::string(reinterpret_cast<const char*>(Header), sizeof(Header));
}

// GoogleTest builds a new fixture for each test, so files and messages do not carry over. Log
// already captures when a test body constructs its manager.
class AssetManagerTest : public testing::Test
{
protected:
    FTempFolder Content;
    FLogCapture Log;
};
} // namespace

TEST_F(AssetManagerTest, AssetsThatReferToEachOtherLoadAsOnePair)
{
    // A and B name each other, so neither can be completed first: both objects must exist before
    // Other is filled in. The two references also use both spellings, without and with the object
    // name after the dot.
    Content.Write("Data/A.json",
                  R"({"Class": "/Script/Tests.TestPart", "Properties": {"Other": "/Game/Data/B"}})");
    Content.Write(
        "Data/B.json",
        R"({"Class": "/Script/Tests.TestPart", "Properties": {"Other": "/Game/Data/A.A", "Count": 2}})");
    FAssetManager Assets(Content.Path());

    auto* A = Assets.LoadObject<UTestPart>("/Game/Data/A");
    ASSERT_NE(A, nullptr);
    ASSERT_NE(A->Other, nullptr);
    EXPECT_EQ(A->Other->Other, A);
    EXPECT_EQ(A->Other->Count, 2);
    EXPECT_EQ(A->GetPathName(), "/Game/Data/A.A");
    // PostLoad runs once per asset, after every reference of the batch is in place.
    EXPECT_EQ(A->PostLoads, 1);
    EXPECT_EQ(A->Other->PostLoads, 1);
    EXPECT_EQ(A->Other->OtherAtPostLoad, A);
    EXPECT_EQ(Assets.LoadObject("/Game/data/a"), A) << "one object per path, whatever the case";
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

TEST_F(AssetManagerTest, RefusesABadFileWithAMessageNamingWhatIsWrong)
{
    struct FCase
    {
        const char* Text;
        const char* Message;
    };
    // The cases go from the outside in: text that is no JSON, a wrong top level, bad class
    // entries, then bad property values. 4000000000 is refused because int32 ends at 2147483647.
    // In Parts the null is accepted as an empty entry, so the message names index 1, where the 3
    // stands.
    const FCase Cases[] = {
        {"{", "content/Data/Bad.json: not valid JSON"},
        {"", "content/Data/Bad.json: not valid JSON"},
        {"[1]", "expected a JSON object at the top, found an array"},
        {R"({"Properties": {}})", "needs \"Class\""},
        {R"({"Class": "/Script/Tests.Nope"})", "unknown class '/Script/Tests.Nope'"},
        {R"({"Class": "/Script/Tests.TestAbstractPart"})",
         "class '/Script/Tests.TestAbstractPart' is abstract"},
        {R"({"Class": "/Script/Tests.TestPart", "Extra": 1})", "unknown entry 'Extra'"},
        {R"({"Class": "/Script/Tests.TestPart", "Properties": {"Count": "x"}})",
         "property Count: expected an integer, found a string"},
        {R"({"Class": "/Script/Tests.TestPart", "Properties": {"Count": 4000000000}})",
         "property Count: 4000000000 is outside"},
        {R"({"Class": "/Script/Tests.TestPart", "Properties": {"Picture": "/Game/../../etc/passwd"}})",
         "property Picture: path '/Game/../../etc/passwd' holds '..'"},
        {R"({"Class": "/Script/Tests.TestPart", "Properties": {"Other": "C:/x"}})",
         "property Other: path 'C:/x' does not start with /Game/ or /Script/"},
        {R"({"Class": "/Script/Tests.TestPart", "Properties": {"Other": "/Script/Tests.TestPart"}})",
         "property Other: '/Script/Tests.TestPart' is a class, not an asset"},
        {R"({"Class": "/Script/Tests.TestPart", "Properties": {"Inline": {"Class": "/Script/Tests.TestAbstractPart"}}})",
         "property Inline: class '/Script/Tests.TestAbstractPart' is abstract"},
        {R"({"Class": "/Script/Tests.TestPart", "Properties": {"Parts": [null, 3]}})",
         "property Parts[1]: expected a string, found an integer"},
    };
    for (const FCase& Case : Cases)
    {
        // A shared manager would not do here: it remembers that /Game/Data/Bad was refused, so
        // from the second case on it would log nothing.
        FTempFolder Folder;
        Folder.Write("Data/Bad.json", Case.Text);
        FLogCapture CaseLog;
        FAssetManager Assets(Folder.Path());
        EXPECT_EQ(Assets.LoadObject("/Game/Data/Bad"), nullptr) << Case.Text;
        EXPECT_TRUE(CaseLog.Contains(Case.Message)) << Case.Text << "\n" << CaseLog.Joined();
        // Without this the first attempt's error would still be in the capture, and the last check
        // could not tell whether the second attempt logged again.
        CaseLog.Clear();
        EXPECT_EQ(Assets.LoadObject("/Game/Data/Bad"), nullptr);
        EXPECT_FALSE(CaseLog.HasErrors()) << "a refused file is reported once";
    }
}

TEST_F(AssetManagerTest, AReferenceThatCannotBeResolvedIsReportedAndLeftEmpty)
{
    // Both bad references are well-formed paths, unlike those in the refused files above. Missing
    // has no file and Pic has the wrong class, so A itself still loads and just those slots stay
    // empty.
    Content.Write("Data/A.json", R"({"Class": "/Script/Tests.TestPart",
        "Properties": {"Other": "/Game/Data/Missing", "Parts": ["/Game/Textures/Pic", "/Game/Data/A"]}})");
    Content.Write("Textures/Pic.png", Png(4, 2));
    FAssetManager Assets(Content.Path());

    auto* A = Assets.LoadObject<UTestPart>("/Game/Data/A");
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->Other, nullptr);
    // The refused entry keeps its slot as null. Dropping it would move A from index 0 + 1 to index
    // 0 and change what the list means.
    ASSERT_EQ(A->Parts.size(), 2u);
    EXPECT_EQ(A->Parts[0], nullptr);
    EXPECT_EQ(A->Parts[1], A);
    EXPECT_TRUE(Log.Contains("content/Data/A.json: property Other: cannot load '/Game/Data/Missing'"))
        << Log.Joined();
    EXPECT_TRUE(Log.Contains("property Parts[0]: '/Game/Textures/Pic' is a Texture2D, not a TestPart"));
}

TEST_F(AssetManagerTest, APathNamingAnotherObjectLeavesThePackageLoadable)
{
    Content.Write("Data/A.json", R"({"Class": "/Script/Tests.TestPart"})");
    FAssetManager Assets(Content.Path());

    // The package must not be marked as refused by this failure: a refused file is not tried
    // again, so the plain lookup at the end would then return null.
    EXPECT_EQ(Assets.LoadObject("/Game/Data/A.B"), nullptr);
    EXPECT_TRUE(Log.Contains("the package holds 'A', not 'B'")) << Log.Joined();
    EXPECT_NE(Assets.LoadObject("/Game/Data/A"), nullptr);
}

TEST_F(AssetManagerTest, AFileNamedByItselfIsTheObjectItsPathGives)
{
    Content.Write("Textures/Pic.png", Png(4, 2));
    // Tiles.png and Tiles.json share the path /Game/Maps/Tiles. A file name with its extension
    // tells them apart, a content path cannot.
    Content.Write("Maps/Tiles.png", Png(8, 8));
    Content.Write("Maps/Tiles.json", R"({"Class": "/Script/Tests.TestPart"})");
    // A second temporary folder gives a PNG that really exists outside the content, so its refusal
    // rests on where it lies and not on a missing file.
    FTempFolder Outside;
    const std::filesystem::path Stray = Outside.Write("Stray.png", Png(1, 1));
    FAssetManager Assets(Content.Path());
    std::string Error;

    auto* Pic = Assets.LoadFile<UTexture2D>(Content.Path() / "Textures/Pic.png", Error);
    ASSERT_NE(Pic, nullptr) << Error;
    EXPECT_EQ(Assets.LoadObject("/Game/Textures/Pic"), Pic) << "one object per file";
    auto* Tiles = Assets.LoadFile<UTexture2D>(Content.Path() / "Maps/Tiles.png", Error);
    ASSERT_NE(Tiles, nullptr) << Error;
    EXPECT_EQ(Tiles->GetSizeX(), 8);
    EXPECT_NE(Assets.LoadFile<UTestPart>(Content.Path() / "Maps/Tiles.json", Error), nullptr) << Error;
    // This has to come before the lookup by path, which logs an error on purpose.
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
    EXPECT_EQ(Assets.LoadObject("/Game/Maps/Tiles"), nullptr) << "a path still names one file";
    EXPECT_TRUE(Log.Contains("several files in the content are named '/Game/Maps/Tiles'")) << Log.Joined();

    struct FCase
    {
        std::filesystem::path File;
        UClass* Expected;
        const char* Message;
    };
    // The second path begins with the content folder but climbs out through '..', so comparing the
    // start of the text would not be enough. The last one names a file already loaded as a
    // texture; asking for it as another class must still fail.
    const FCase Cases[] = {
        {Stray, UTexture2D::StaticClass(), "it lies outside the content folder"},
        {Content.Path() / "Textures/../../Stray.png", UTexture2D::StaticClass(),
         "it lies outside the content folder"},
        {Content.Path() / "Textures/Missing.png", UTexture2D::StaticClass(),
         "there is no such file in the content"},
        {Content.Path() / "Textures/Pic.png", UTestPart::StaticClass(), "it is a Texture2D, not a TestPart"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Assets.LoadFile(Case.File, Case.Expected, Error), nullptr) << Case.File;
        // Error is reused and compared as a whole, so each failing call has to replace the old
        // text rather than add to it.
        EXPECT_EQ(Error, Case.Message) << Case.File;
    }
}

TEST_F(AssetManagerTest, FilesOfOneNamePreloadByFileButADataAssetAmongThemIsRefused)
{
    Content.Write("Data/Twin.json", R"({"Class": "/Script/Tests.TestPart"})");
    Content.Write("Data/Twin.png", Png(2, 2));
    FAssetManager Assets(Content.Path());

    // Both files claim /Game/Data/Twin. The texture is loaded from its file regardless, while the
    // data asset is refused because its path is ambiguous, which leaves one object in the result.
    const std::vector<UObject*> Loaded = Assets.LoadAllAssets();
    ASSERT_EQ(Loaded.size(), 1u) << Log.Joined();
    EXPECT_TRUE(Loaded[0]->IsA<UTexture2D>());
    EXPECT_TRUE(Log.Contains(
        "cannot load '/Game/Data/Twin.Twin': several files in the content are named '/Game/Data/Twin'"))
        << Log.Joined();
}

TEST_F(AssetManagerTest, SoftReferencesLoadOnUseAndRememberTheObject)
{
    Content.Write("Textures/Pic.png", Png(16, 8));
    // At 37 characters the text is longer than the 24 bytes Png() writes, so it cannot be refused
    // for being too short; the content itself has to be recognised as no PNG.
    Content.Write("Textures/Fake.png", "not a picture at all, but long enough");
    FAssetManager Assets(Content.Path());

    // The pointer holds a path and is never handed the manager, so Assets must be alive when it
    // loads. Get() just looks up what is in memory; LoadSynchronous() does the loading.
    const TSoftObjectPtr<UTexture2D> Picture("/Game/Textures/Pic.Pic");
    EXPECT_EQ(Picture.Get(), nullptr) << "not in memory yet";
    UTexture2D* Texture = Picture.LoadSynchronous();
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->GetSizeX(), 16);
    EXPECT_EQ(Texture->GetSizeY(), 8);
    EXPECT_EQ(Picture.Get(), Texture);
    EXPECT_EQ(TSoftObjectPtr<UTexture2D>().LoadSynchronous(), nullptr);
    EXPECT_EQ(TSoftObjectPtr<UTestPart>("/Game/Textures/Pic").LoadSynchronous(), nullptr) << "wrong class";
    EXPECT_EQ(TSoftObjectPtr<UTexture2D>("/Game/Textures/Fake").LoadSynchronous(), nullptr);
    EXPECT_TRUE(Log.Contains("Fake.png: not a PNG file"));
}

TEST_F(AssetManagerTest, ClassAssetsOverrideTheirParentsDefaults)
{
    Content.Write(
        "Blueprints/BP_Base.json",
        R"({"ParentClass": "/Script/Tests.TestPart", "Properties": {"Count": 5, "Parts": [null]}})");
    // BP_Child sets Other alone, so Count 5 and the one-entry Parts must come from BP_Base. Other
    // also closes a ring: it names A, which is itself an object of BP_Child, so the class defaults
    // depend on an object of the class being defined.
    Content.Write(
        "Blueprints/BP_Child.json",
        R"({"ParentClass": "/Game/Blueprints/BP_Base.BP_Base_C", "Properties": {"Other": "/Game/Data/A"}})");
    Content.Write("Blueprints/BP_Loop.json", R"({"ParentClass": "/Game/Blueprints/BP_Loop.BP_Loop_C"})");
    Content.Write("Data/A.json", R"({"Class": "/Game/Blueprints/BP_Child.BP_Child_C"})");
    FAssetManager Assets(Content.Path());

    UClass* Child = Assets.LoadClass("/Game/Blueprints/BP_Child.BP_Child_C");
    ASSERT_NE(Child, nullptr);
    EXPECT_TRUE(Child->IsChildOf(UTestPart::StaticClass()));
    // The object takes over the defaults of Child: Count is 5 from BP_Base, not the 1 that
    // UTestPart starts with in C++.
    auto* Made = NewObject<UTestPart>(nullptr, Child);
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Made->Count, 5);
    EXPECT_EQ(Made->Parts.size(), 1u);
    ASSERT_NE(Made->Other, nullptr);
    EXPECT_EQ(Made->Other->GetClass(), Child) << "the asset is itself an object of the class";
    EXPECT_EQ(Made->Other->Count, 5);

    EXPECT_EQ(Assets.LoadClass("/Game/Blueprints/BP_Loop.BP_Loop_C"), nullptr);
    EXPECT_TRUE(Log.Contains("inherits from itself")) << Log.Joined();
    // Without the _C suffix the path asks for an object, which a class asset does not provide; the
    // message offers the spelling that works.
    EXPECT_EQ(Assets.LoadObject("/Game/Blueprints/BP_Base"), nullptr);
    EXPECT_TRUE(Log.Contains("is a class asset; name it as a class (/Game/Blueprints/BP_Base.BP_Base_C)"));
}

TEST_F(AssetManagerTest, LoadsAllAssetsInPathOrderSkippingClassesAndLevels)
{
    // B is written before A so that the expected order can only come from sorting, not from the
    // order of writing.
    Content.Write("Data/B.json", R"({"Class": "/Script/Tests.TestPart"})");
    Content.Write("Data/A.json",
                  R"({"Class": "/Script/Tests.TestPart", "Properties": {"Other": "/Game/Data/B"}})");
    Content.Write("Data/Broken.json", R"({"Class": "/Script/Tests.TestPart", "Properties": {"Count": []}})");
    Content.Write("Blueprints/BP_Part.json", R"({"ParentClass": "/Script/Tests.TestPart"})");
    Content.Write("Maps/Level.json", R"({"Class": "/Script/Engine.World", "Actors": []})");
    Content.Write("Textures/Pic.png", Png(1, 1));
    Content.Write("notes.txt", "not content");
    FAssetManager Assets(Content.Path());

    const std::vector<UObject*> Loaded = Assets.LoadAllAssets();
    std::vector<std::string> Paths;
    for (UObject* Object : Loaded)
    {
        Paths.push_back(Object->GetPathName());
    }
    // Three of the six JSON and PNG files appear: Broken fails to load, BP_Part is a class and
    // Level is a world.
    const std::vector<std::string> Expected = {"/Game/Data/A.A", "/Game/Data/B.B", "/Game/Textures/Pic.Pic"};
    EXPECT_EQ(Paths, Expected);
    // The class asset is missing from the result but was loaded all the same: nothing else in this
    // test asks for it.
    EXPECT_NE(FindClass("/Game/Blueprints/BP_Part.BP_Part_C"), nullptr);
    EXPECT_TRUE(
        Log.Contains("content/Data/Broken.json: property Count: expected an integer, found an array"));
    EXPECT_EQ(Assets.LoadAllAssets().size(), 3u) << "a second preload finds the same objects";
}
