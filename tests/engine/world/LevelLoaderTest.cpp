/*
 * Loads levels from JSON text written to a temporary folder and checks the actors that come out,
 * or the message when a level is refused. A test actor notes its construction and its begin of
 * play in the call log, which shows the order of the loader's steps. The good level holds two
 * actors that refer to each other, and the bad levels each carry a single fault. Loading only
 * constructs actors; play begins later, through the world.
 */
#include "world/LevelLoader.h"
#include "WorldTestSupport.h"
#include "assets/AssetManager.h"
#include "core/Log.h"
#include "support/TempFolder.h"
#include "world/CameraActor.h"
#include "world/CameraComponent.h"
#include "world/GameModeBase.h"
#include "world/SceneComponent.h"

namespace
{
// Shows when the loader does what: it logs its construction and begin of play by name, and keeps
// what its Partner reference held at the moment of construction.
class ALevelTestActor : public AActor
{
    DECLARE_CLASS(ALevelTestActor, AActor)
public:
    int32 Score = 0;
    // Registered with CPF_Edit alone, so a level that sets it on a placed actor is refused.
    int32 AssetOnly = 0;
    // A level gives the partner by actor name, and the loader turns the name into this reference.
    TWeakObjectPtr<ALevelTestActor> Partner;
    // Stays "none" if the reference was not yet set when OnConstruction ran.
    std::string PartnerAtConstruction;

    // The root component carries the location and scale that the level gives the actor.
    ALevelTestActor() { SetRootComponent(CreateDefaultSubobject<USceneComponent>("Root")); }
    void OnConstruction(const FTransform&) override
    {
        PartnerAtConstruction = Partner.IsValid() ? Partner->GetName() : "none";
        Record("construct " + GetName());
    }
    void BeginPlay() override
    {
        Super::BeginPlay();
        Record("begin " + GetName());
    }
};
} // namespace

IMPLEMENT_CLASS(ALevelTestActor, "/Script/Tests.LevelTestActor")
void ALevelTestActor::DescribeClass(TClassBuilder<ALevelTestActor>& Class)
{
    // The flags decide what a level may set: Score and Partner are open to placed instances,
    // AssetOnly is not.
    Class.Property<&ALevelTestActor::Score>("Score", CPF_EditAnywhere);
    Class.Property<&ALevelTestActor::AssetOnly>("AssetOnly", CPF_Edit);
    Class.Property<&ALevelTestActor::Partner>("Partner", CPF_EditInstance);
}

// Content is the folder the levels are written to, and Log catches the loader's messages for the
// tests.
class LevelLoaderTest : public FWorldTest
{
protected:
    FTempFolder Content;
    FLogCapture Log;
};

TEST_F(LevelLoaderTest, SetsEveryPropertyAndReferenceBeforeAnyActorIsConstructed)
{
    // First names Second, which comes later in the file, and Second names First. No order of
    // creating and finishing one actor at a time could satisfy both, so all actors must exist
    // before any reference is set.
    Content.Write("Maps/Level.json", R"({"Class": "/Script/Engine.World", "Actors": [
        {"Name": "Camera", "Class": "/Script/Engine.CameraActor", "Location": [0, 7000, 0],
         "Components": {"CameraComponent": {"OrthoWidth": 1000}}},
        {"Name": "First", "Class": "/Script/Tests.LevelTestActor", "Properties": {"Score": 3, "Partner": "Second"}},
        {"Name": "Second", "Class": "/Script/Tests.LevelTestActor", "Location": [1, 2, 3], "Scale": [2, 2, 2],
         "Properties": {"Partner": "First"}}]})");
    // LoadLevel is not handed the manager, so it has to be alive during the call. The path
    // /Game/Maps/Level stands for Maps/Level.json in its folder.
    FAssetManager Assets(Content.Path());
    ASSERT_TRUE(LoadLevel(*World, "/Game/Maps/Level")) << Log.Joined();

    // The world lists the actors in the order of the file: Camera, First, Second.
    auto* First = Cast<ALevelTestActor>(World->GetActors()[1]);
    auto* Second = Cast<ALevelTestActor>(World->GetActors()[2]);
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(First->Score, 3);
    EXPECT_EQ(First->Partner.Get(), Second);
    EXPECT_EQ(First->PartnerAtConstruction, "Second")
        << "a reference to a later actor is set before construction";
    ExpectNear(Second->GetActorLocation(), {1, 2, 3});
    ExpectNear(Second->GetActorScale3D(), {2, 2, 2});
    auto* Camera = Cast<ACameraActor>(World->GetActors()[0]);
    EXPECT_EQ(Camera->GetCameraComponent()->OrthoWidth, 1000.f);
    // Nothing has begun play yet; the camera is missing because only the test actors write to the
    // log.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"construct First", "construct Second"}));

    World->SetupGameMode(nullptr);
    World->BeginPlay();
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"construct First", "construct Second", "begin First",
                                                   "begin Second"}));
}

TEST_F(LevelLoaderTest, RefusesABadLevelWholeNamingEachFault)
{
    // Text is the whole level file, Message a part of what must be logged for it.
    struct FCase
    {
        const char* Text;
        const char* Message;
    };
    // The faults go from the outside in: the file and its top level, then the actor entries, their
    // references and properties, and last the components. A message about a property names the
    // path to it, such as A.CameraComponent.OrthoWidth.
    const FCase Cases[] = {
        {"{", "content/Maps/Level.json: not valid JSON"},
        {R"({"Class": "/Script/Engine.World"})", "a level needs \"Actors\", an array"},
        {R"({"Class": "/Script/Tests.LevelTestActor", "Actors": []})",
         "a level's \"Class\" is \"/Script/Engine.World\""},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A"}]})",
         "Actors[0]: an actor needs a \"Name\" and a \"Class\""},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A", "Class": "/Script/Tests.Nope"}]})",
         "property Actors[0]: unknown class '/Script/Tests.Nope'"},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A", "Class": "/Script/Engine.CameraComponent"}]})",
         "class '/Script/Engine.CameraComponent' is not a Actor"},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A", "Class": "/Script/Tests.LevelTestActor"},
            {"Name": "A", "Class": "/Script/Tests.LevelTestActor"}]})",
         "two actors are named 'A'"},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A", "Class": "/Script/Tests.LevelTestActor",
            "Properties": {"Partner": "Nobody"}}]})",
         "property A.Partner: the level has no actor named 'Nobody'"},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A", "Class": "/Script/Tests.LevelTestActor",
            "Properties": {"Partner": "C"}}, {"Name": "C", "Class": "/Script/Engine.CameraActor"}]})",
         "property A.Partner: actor 'C' is not a LevelTestActor"},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A", "Class": "/Script/Tests.LevelTestActor",
            "Properties": {"AssetOnly": 1}}]})",
         "property A.AssetOnly: cannot be set on a placed instance"},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A", "Class": "/Script/Tests.LevelTestActor",
            "Location": [1, 2]}]})",
         "property Actors[0].Location: expected an array of 3 numbers"},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A", "Class": "/Script/Engine.CameraActor",
            "Components": {"Lens": {}}}]})",
         "property A.Lens: CameraActor has no component named 'Lens'"},
        {R"({"Class": "/Script/Engine.World", "Actors": [{"Name": "A", "Class": "/Script/Engine.CameraActor",
            "Components": {"CameraComponent": {"OrthoWidth": "wide"}}}]})",
         "property A.CameraComponent.OrthoWidth: expected a number, found a string"},
    };
    for (const FCase& Case : Cases)
    {
        // A new folder and manager for each case, so no earlier level can be found again.
        FTempFolder Folder;
        Folder.Write("Maps/Level.json", Case.Text);
        FAssetManager Assets(Folder.Path());
        // Without this, a message from an earlier case could satisfy the check.
        Log.Clear();
        EXPECT_FALSE(LoadLevel(*World, "/Game/Maps/Level")) << Case.Text;
        EXPECT_TRUE(Log.Contains(Case.Message)) << Case.Text << "\n" << Log.Joined();
        // The same world serves all the cases, so an actor left behind by one would also fail
        // those after it. Where the second of two actors is at fault, the first must not remain
        // either.
        EXPECT_TRUE(World->GetActors().empty()) << "nothing of a refused level is spawned";
    }
    // Nothing was written to Content in this test, so the level cannot be found.
    FAssetManager Empty(Content.Path());
    EXPECT_FALSE(LoadLevel(*World, "/Game/Maps/Missing"));
    EXPECT_TRUE(Log.Contains("there is no level '/Game/Maps/Missing' in the content"));
}
