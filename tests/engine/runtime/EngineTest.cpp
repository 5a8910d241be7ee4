/*
 * Runs the whole engine on a headless backend, with a project written to a temporary folder, and
 * checks starting, stopping, reloading and the routing of input. Tests queue or schedule platform
 * events on the backend, and nothing happens to them until the next Tick(), which hands them to
 * the widgets, the player or the console. FPointerLevel holds the scene shared by the pointer and
 * reload tests: a box under a known pixel whose clicks end up as text in a recorder. Quitting and
 * reloading are requests too, made first and looked at or carried out by the loop.
 */
#include "runtime/Engine.h"
#include "backend/HeadlessBackend.h"
#include "core/Class.h"
#include "core/Log.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/UserWidget.h"
#include "world/BoxComponent.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/PlayerInput.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
// Writes down click and release events in the order they arrive, so that a test can compare the
// whole sequence at once, extra events included.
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

// One button of 200 x 100 design pixels at the screen's centre.
class UCentreButton : public UUserWidget
{
    DECLARE_CLASS(UCentreButton, UUserWidget)
public:
    UButton* Button = nullptr;
    int32 Clicks = 0;

protected:
    // Button stays null until the widget is constructed, so tests reach it through Clicks and
    // screen positions instead.
    void NativeConstruct() override
    {
        Button = ConstructWidget<UButton>();
        // Anchor and alignment are both one half, so the button's middle sits on the screen's
        // middle: on 1920 x 1080 it reaches 100 to either side of 960 and 50 above and below 540.
        GetRootWidget()->AddChild(Button, {FAnchors(0.5f, 0.5f), {}, {200.f, 100.f}, {0.5f, 0.5f}, 0});
        Button->OnClicked.AddLambda([this] { ++Clicks; });
    }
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
    // The backend is given a fixed frame time of 0.25 seconds, so two ticks bring the world's
    // clock to exactly 0.5 without depending on the real time.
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
    // The engine hands out its backend as the general type; the cast holds because this test
    // passed in a headless one. The request is only noticed in the tick that follows.
    static_cast<FHeadlessBackend&>(Engine.GetBackend()).RequestQuit();
    Engine.Tick();
    EXPECT_TRUE(Engine.IsQuitRequested());
    Engine.Stop();
    // A second stop must do no harm: the log is still checked for errors after it.
    Engine.Stop();
    EXPECT_EQ(Engine.GetWorld(), nullptr);
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

IMPLEMENT_CLASS(UClickRecorder, "/Script/Tests.ClickRecorder")
void UClickRecorder::DescribeClass(TClassBuilder<UClickRecorder>&) {}

IMPLEMENT_CLASS(UCentreButton, "/Script/Tests.CentreButton")
void UCentreButton::DescribeClass(TClassBuilder<UCentreButton>&) {}

namespace
{
// An engine on a level with an orthographic camera and a clickable box at world (100, 50), which a
// 1920 x 1080 view shows at (1060, 490).
class FPointerLevel
{
public:
    // Starts the engine on the camera level, then adds in code what the level file lacks: the box,
    // its collision and the recorder's bindings.
    FPointerLevel()
    {
        // The camera looks along -Y, so world X runs right and Z runs up on the screen. With 1920
        // units across 1920 pixels a unit is a pixel, and (100, 50) lands at 960 + 100 and 540 -
        // 50.
        Project.Write("content/Maps/Start.json", R"({"Class": "/Script/Engine.World", "Actors": [
        {"Name": "Camera", "Class": "/Script/Engine.CameraActor", "Location": [0, 7000, 0], "Rotation": [0, -90, 0],
         "Components": {"CameraComponent": {"ProjectionMode": "Orthographic", "OrthoWidth": 1920,
                                            "bConstrainAspectRatio": false}}}]})");
        Project.Write("config/DefaultEngine.ini",
                      "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Start\n");
        auto Owned = std::make_unique<FHeadlessBackend>();
        // The engine takes ownership of the backend below, so the plain pointer for queueing
        // events is taken before the move and is good only while the engine lives.
        Headless = Owned.get();
        Engine = std::make_unique<FEngine>(
            std::move(Owned), FEngineSetup{Project.Path() / "content", Project.Path() / "config"});
        // ASSERT_TRUE returns from the function it is in, which a constructor does not allow,
        // hence EXPECT_TRUE.
        EXPECT_TRUE(Engine->Start());
        UWorld* World = Engine->GetWorld();
        APlayerController* Player = World->GetFirstPlayerController();
        // The player has to have click events switched on for the actor's OnClicked and OnReleased
        // to be heard.
        Player->bEnableClickEvents = true;
        // Takes the first actor of the world to be the camera from the level file, so this has to
        // come before relying on any screen position.
        Player->SetViewTargetWithBlend(World->GetActors()[0]);
        Target = World->SpawnActor<AActor>();
        auto* Box = NewObject<UBoxComponent>(Target, nullptr, "Box");
        Target->SetRootComponent(Box);
        Target->SetActorLocation({100, 0, 50});
        // Extents are half sizes: the box spans X 80 to 120 and Z 30 to 70, which is (1040, 470)
        // to (1080, 510) on the screen.
        Box->SetBoxExtent({20, 20, 20});
        Box->SetCollisionProfileName("BlockAll");
        Recorder = NewObject<UClickRecorder>();
        Target->OnClicked.AddDynamic(Recorder, &UClickRecorder::Clicked);
        Target->OnReleased.AddDynamic(Recorder, &UClickRecorder::Released);
    }
    ~FPointerLevel() { Engine->Stop(); }

    // Only queues a press and a release at the same spot; the recorder hears nothing before the
    // next Tick().
    void Click(const FVector2D& Position)
    {
        FPlatformEvent Press;
        Press.Kind = FPlatformEvent::EKind::PointerDown;
        Press.Position = Position;
        FPlatformEvent Release = Press;
        Release.Kind = FPlatformEvent::EKind::PointerUp;
        Headless->QueueEvent(Press);
        Headless->QueueEvent(Release);
    }

    // Members are destroyed in reverse order, so the engine goes before the folder its content and
    // config come from.
    FTempFolder Project;
    FHeadlessBackend* Headless = nullptr;
    std::unique_ptr<FEngine> Engine;
    AActor* Target = nullptr;
    UClickRecorder* Recorder = nullptr;
};
} // namespace

TEST(Engine, RoutesThePlatformsPointerToTheActorUnderIt)
{
    FPointerLevel Level;
    Level.Click({1060, 490});
    // This press lands at world (-950, 530), far from the box. It shares a tick with the click,
    // and the exact list below shows that it adds nothing.
    FPlatformEvent Miss;
    Miss.Kind = FPlatformEvent::EKind::PointerDown;
    Miss.Position = {10, 10};
    Level.Headless->QueueEvent(Miss);
    Level.Engine->Tick();
    EXPECT_EQ(Level.Recorder->Heard, (std::vector<std::string>{Level.Target->GetName() + " LeftMouseButton",
                                                               Level.Target->GetName() + " released"}));
}

TEST(Engine, OffersThePointerToTheWidgetsBeforeTheGame)
{
    FPointerLevel Level;
    auto* Screen = CreateWidget<UCentreButton>(Level.Engine->GetWorld());
    Screen->AddToViewport(0);
    Level.Engine->Tick();

    // The button spans (860, 490) to (1060, 590): it covers the box's lower-left quarter.
    Level.Click({1050, 500});
    Level.Engine->Tick();
    EXPECT_EQ(Screen->Clicks, 1);
    EXPECT_TRUE(Level.Recorder->Heard.empty()) << "a click on a button is not the game's";

    // World (110, 60): still inside the box but 10 pixels outside the button's top right corner,
    // so the same target now hears the click and the release.
    Level.Click({1070, 480});
    Level.Engine->Tick();
    EXPECT_EQ(Screen->Clicks, 1);
    EXPECT_EQ(Level.Recorder->Heard.size(), 2u) << "a click beside the button is";

    // A finger works the button as the mouse does.
    FPlatformEvent Touch;
    // (900, 540) is inside the button but off the box, and the event is queued twice, the second
    // time changed into the end of the touch.
    Touch.Kind = FPlatformEvent::EKind::TouchBegin;
    Touch.Position = {900, 540};
    Level.Headless->QueueEvent(Touch);
    Touch.Kind = FPlatformEvent::EKind::TouchEnd;
    Level.Headless->QueueEvent(Touch);
    Level.Engine->Tick();
    EXPECT_EQ(Screen->Clicks, 2);
}

TEST(Engine, ReloadsTheLevelBetweenFramesWhenAsked)
{
    FPointerLevel Level;
    UWorld* First = Level.Engine->GetWorld();
    // Weak pointers, because the reload destroys both objects and the plain pointers to them must
    // not be followed afterwards.
    const TWeakObjectPtr<UWorld> FirstWorld(First);
    const TWeakObjectPtr<AActor> FirstTarget(Level.Target);
    // A world reaches the loop through its game instance; what comes back is the engine itself,
    // seen through its request interface.
    IEngineLoopRequests* Loop = First->GetGameInstance()->GetEngineLoop();
    ASSERT_EQ(Loop, Level.Engine.get());
    // Asking only leaves a note for the loop. Were the world torn down here, the code that asked
    // would be running inside a destroyed world.
    Loop->RequestReloadLevel();
    EXPECT_TRUE(FirstWorld.IsValid()) << "the world that asks finishes its frame";
    Level.Engine->Tick();
    ASSERT_NE(Level.Engine->GetWorld(), nullptr);
    EXPECT_FALSE(FirstWorld.IsValid());
    EXPECT_FALSE(FirstTarget.IsValid()) << "what was spawned in the old world went with it";
    EXPECT_TRUE(Level.Engine->GetWorld()->HasBegunPlay());
    // The game instance has to be pointed at the new world, or it would still lead to the one just
    // destroyed.
    EXPECT_EQ(Level.Engine->GetGameInstance()->GetWorld(), Level.Engine->GetWorld());
    Loop->RequestQuit();
    EXPECT_TRUE(Level.Engine->IsQuitRequested());
}

TEST(Engine, NamesTheSettingThatKeepsItFromStarting)
{
    struct FCase
    {
        const char* Ini;
        const char* Message;
    };
    // One setting is wrong in each case: no map, a map without a file, a class that is no game
    // instance, and a path that names no game mode. The last two keep a good map, so that the
    // start gets as far as the class.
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
    // Folder, log and engine are made anew for each case, so a message can only come from the
    // setting under test.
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
    // The reference is taken before the move into the engine and outlives it, since moving the
    // owner leaves the backend where it is.
    FHeadlessBackend& Headless = *Backend;
    FEngine Engine(std::move(Backend), {Project.Path() / "content", Project.Path() / "config"});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    APlayerController* Player = Engine.GetWorld()->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    // Any key may count as a click key here, so key presses take the click path as well and must
    // still reach the player's input.
    Player->ClickEventKeys = {EKeys::AnyKey};

    std::string Error;
    // The leading number picks the frame: the lines with 0 are delivered in the first tick and the
    // double click in the second.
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
    // Escape is an ordinary key to the engine and must not end the loop.
    EXPECT_FALSE(Engine.IsQuitRequested());

    FPlatformEvent Quit;
    Quit.Kind = FPlatformEvent::EKind::ConsoleCommand;
    Quit.Text = "quit";
    // The command shares the second frame with the double click, and both must take effect: asking
    // to quit does not drop that frame's input.
    Headless.QueueEvent(Quit);
    Engine.Tick();
    EXPECT_TRUE(Player->PlayerInput->IsPressed(EKeys::LeftMouseButton)) << "a double click presses";
    EXPECT_TRUE(Engine.IsQuitRequested()) << "quit ends the loop as closing the window does";
    Engine.Stop();
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}
