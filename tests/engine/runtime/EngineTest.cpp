#include "runtime/Engine.h"
#include "backend/HeadlessBackend.h"
#include "core/Class.h"
#include "core/Log.h"
#include "support/TempFolder.h"
#include "world/BoxComponent.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
class UClickRecorder : public UObject
{
    DECLARE_CLASS(UClickRecorder, UObject)
public:
    std::vector<std::string> Heard;
    void Clicked(AActor* Actor, FKey Key)
    {
        Heard.push_back(Actor->GetName() + " " + Key.GetFName().ToString());
    }
    void Released(AActor* Actor, FKey) { Heard.push_back(Actor->GetName() + " released"); }
};

constexpr const char* EmptyLevel = R"({"Class": "/Script/Engine.World", "Actors": [
    {"Name": "Camera", "Class": "/Script/Engine.CameraActor"}]})";
} // namespace

TEST(Engine, StartsTheConfiguredLevelRunsFramesAndStops)
{
    FTempFolder Project;
    Project.Write("content/Maps/Start.json", EmptyLevel);
    Project.Write("config/DefaultEngine.ini",
                  "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Start\n");
    FLogCapture Log;
    FEngine Engine(std::make_unique<FHeadlessBackend>(0.25f),
                   {Project.Path() / "content", Project.Path() / "config"});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    UWorld* World = Engine.GetWorld();
    ASSERT_NE(World, nullptr);
    EXPECT_TRUE(World->HasBegunPlay());
    EXPECT_NE(World->GetFirstPlayerController(), nullptr) << "the game mode logs the player in";
    Engine.Tick();
    Engine.Tick();
    EXPECT_DOUBLE_EQ(World->GetTimeSeconds(), 0.5);
    static_cast<FHeadlessBackend&>(Engine.GetBackend()).RequestQuit();
    Engine.Tick();
    EXPECT_TRUE(Engine.IsQuitRequested());
    Engine.Stop();
    Engine.Stop();
    EXPECT_EQ(Engine.GetWorld(), nullptr);
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

IMPLEMENT_CLASS(UClickRecorder, "/Script/Tests.ClickRecorder")
void UClickRecorder::DescribeClass(TClassBuilder<UClickRecorder>&) {}

TEST(Engine, RoutesThePlatformsPointerToTheActorUnderIt)
{
    FTempFolder Project;
    Project.Write("content/Maps/Start.json", R"({"Class": "/Script/Engine.World", "Actors": [
        {"Name": "Camera", "Class": "/Script/Engine.CameraActor", "Location": [0, 7000, 0], "Rotation": [0, -90, 0],
         "Components": {"CameraComponent": {"ProjectionMode": "Orthographic", "OrthoWidth": 1920,
                                            "bConstrainAspectRatio": false}}}]})");
    Project.Write("config/DefaultEngine.ini",
                  "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Start\n");
    auto Backend = std::make_unique<FHeadlessBackend>();
    FHeadlessBackend& Headless = *Backend;
    FEngine Engine(std::move(Backend), {Project.Path() / "content", Project.Path() / "config"});
    ASSERT_TRUE(Engine.Start());
    UWorld* World = Engine.GetWorld();
    APlayerController* Player = World->GetFirstPlayerController();
    Player->bEnableClickEvents = true;
    Player->SetViewTargetWithBlend(World->GetActors()[0]);
    auto* Target = World->SpawnActor<AActor>();
    auto* Box = NewObject<UBoxComponent>(Target, nullptr, "Box");
    Target->SetRootComponent(Box);
    Target->SetActorLocation({100, 0, 50});
    Box->SetBoxExtent({20, 20, 20});
    Box->SetCollisionProfileName("BlockAll");
    auto* Recorder = NewObject<UClickRecorder>();
    Target->OnClicked.AddDynamic(Recorder, &UClickRecorder::Clicked);
    Target->OnReleased.AddDynamic(Recorder, &UClickRecorder::Released);

    // World (100, 50) is 100 px right of and 50 px above the centre of a 1920 x 1080 view.
    FPlatformEvent Press;
    Press.Kind = FPlatformEvent::EKind::PointerDown;
    Press.Position = {1060, 490};
    FPlatformEvent Release = Press;
    Release.Kind = FPlatformEvent::EKind::PointerUp;
    FPlatformEvent Miss = Press;
    Miss.Position = {10, 10};
    Headless.QueueEvent(Press);
    Headless.QueueEvent(Release);
    Headless.QueueEvent(Miss);
    Engine.Tick();
    EXPECT_EQ(Recorder->Heard, (std::vector<std::string>{Target->GetName() + " LeftMouseButton",
                                                         Target->GetName() + " released"}));
    Engine.Stop();
}

TEST(Engine, NamesTheSettingThatKeepsItFromStarting)
{
    struct FCase
    {
        const char* Ini;
        const char* Message;
    };
    const FCase Cases[] = {
        {"[/Script/EngineSettings.GameMapsSettings]\n", "names no GameDefaultMap"},
        {"[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Nowhere\n",
         "there is no level '/Game/Maps/Nowhere' in the content"},
        {"[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Start\nGameInstanceClass=/"
         "Script/Engine.World\n",
         "GameInstanceClass=/Script/Engine.World is not a GameInstance class"},
        {"[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Start\nGlobalDefaultGameMode=/"
         "Game/../x\n",
         "GlobalDefaultGameMode=/Game/../x is not a GameModeBase class"},
    };
    for (const FCase& Case : Cases)
    {
        FTempFolder Project;
        Project.Write("content/Maps/Start.json", EmptyLevel);
        Project.Write("config/DefaultEngine.ini", Case.Ini);
        FLogCapture Log;
        FEngine Engine(std::make_unique<FHeadlessBackend>(),
                       {Project.Path() / "content", Project.Path() / "config"});
        EXPECT_FALSE(Engine.Start());
        EXPECT_TRUE(Log.Contains(Case.Message)) << Case.Ini << Log.Joined();
    }
}
