#include "runtime/Engine.h"
#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "support/TempFolder.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/PlayerInput.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* EmptyLevel = R"({"Class": "/Script/Engine.World", "Actors": [
    {"Name": "Camera", "Class": "/Script/Engine.CameraActor"}]})";
}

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

// Keys, repeats, double clicks and console lines from the backend, in one run of the loop.
TEST(Engine, RoutesKeysAndConsoleLinesFromTheBackend)
{
    FTempFolder Project;
    Project.Write("content/Maps/Start.json", EmptyLevel);
    Project.Write("config/DefaultEngine.ini",
                  "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Start\n");
    FLogCapture Log;
    auto Backend = std::make_unique<FHeadlessBackend>(0.25f, FIntPoint(100, 100));
    FHeadlessBackend& Headless = *Backend;
    FEngine Engine(std::move(Backend), {Project.Path() / "content", Project.Path() / "config"});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    APlayerController* Player = Engine.GetWorld()->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    Player->ClickEventKeys = {EKeys::AnyKey};

    std::string Error;
    Headless.ScheduleEvents(*ParseScriptedInput("0 key Escape down\n"
                                                "0 axis Gamepad_LeftX 0.5\n"
                                                "1 doubleclick 10 10\n",
                                                Error));
    Engine.Tick();
    float X = 0.f;
    float Y = 0.f;
    Player->GetInputAnalogStickState(EControllerAnalogStick::CAS_LeftStick, X, Y);
    EXPECT_EQ(X, 0.5f);
    EXPECT_TRUE(Player->PlayerInput->IsPressed(EKeys::Escape));
    EXPECT_FALSE(Engine.IsQuitRequested());

    FPlatformEvent Quit;
    Quit.Kind = FPlatformEvent::EKind::ConsoleCommand;
    Quit.Text = "quit";
    Headless.QueueEvent(Quit);
    Engine.Tick();
    EXPECT_TRUE(Player->PlayerInput->IsPressed(EKeys::LeftMouseButton)) << "a double click presses";
    EXPECT_TRUE(Engine.IsQuitRequested()) << "quit ends the loop as closing the window does";
    Engine.Stop();
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}
