/*
 * Drives the player controller with keys, touches and stick input and checks what it broadcasts,
 * where the cursor goes and which widgets are reached. Start builds the whole chain of content,
 * configuration, game instance, viewport, world and controller, and each test has to call it first
 * because the gamepad switch is part of the data. Input events are collected in Events by a
 * listener on the controller. Mouse keys and touches are checked straight after the input call,
 * while the gamepad tests tick the world before they look at the result.
 */
#include "game/framework/VantorPlayerController.h"
#include "assets/AssetManager.h"
#include "assets/ConfigCache.h"
#include "core/Log.h"
#include "game/framework/CommonGamepadComponent.h"
#include "game/framework/DebugComponent.h"
#include "game/framework/VantorGameMode.h"
#include "game/services/DebugSubsystem.h"
#include "game/services/SystemInputReact.h"
#include "game/services/UISubsystem.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/ViewportWidgets.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/PlayerInput.h"
#include "world/World.h"

#include <gmock/gmock.h>

#include <optional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// A screen that counts the back key and the clicks of a button of 200 x 100 at the screen's centre.
class UBackKeyScreen : public UUserWidget, public ISystemInputReact
{
    DECLARE_CLASS(UBackKeyScreen, UUserWidget)
public:
    void PressBackButton() override { ++BackPresses; }
    int32 BackPresses = 0;
    int32 Clicks = 0;

protected:
    void NativeConstruct() override
    {
        // Anchor and alignment are both the middle, so on a 1920 x 1080 viewport the button covers
        // x from 860 to 1060 and y from 490 to 590.
        auto* Button = ConstructWidget<UButton>();
        GetRootWidget()->AddChild(Button,
                                  {FAnchors(0.5f, 0.5f), {0.f, 0.f}, {200.f, 100.f}, {0.5f, 0.5f}, 0});
        Button->OnClicked.AddLambda([this] { ++Clicks; });
    }
};
IMPLEMENT_CLASS(UBackKeyScreen, "/Script/Tests.BackKeyScreen")
void UBackKeyScreen::DescribeClass(TClassBuilder<UBackKeyScreen>&) {}

// A level played by the game's controller on a 1920 x 1080 viewport, with "GamepadPress" on the gamepad's
// bottom face button and game data whose input data switches the gamepad on or off.
class VantorPlayerControllerTest : public testing::Test
{
protected:
    // The order matters: the files are written before the asset manager and the configuration
    // cache are built on them, and both exist before the game instance and the world start. The
    // flag is formatted into the JSON as true or false.
    void Start(bool bEnableGamepad)
    {
        Content.Write("Data/DA_Input.json", Format(R"({"Class": "/Script/Vantor.InputData",
            "Properties": {"bEnableGamepad": {}}})",
                                                   bEnableGamepad));
        Content.Write("Data/DA_Game.json", R"({"Class": "/Script/Vantor.GameData",
            "Properties": {"InputData": "/Game/Data/DA_Input"}})");
        Config.Write("DefaultGame.ini",
                     "[/Script/Vantor.GameDeveloperSettings]\nGameData=/Game/Data/DA_Game\n");
        Config.Write("DefaultInput.ini",
                     "[/Script/Engine.InputSettings]\n"
                     "+ActionMappings=(ActionName=\"GamepadPress\",Key=Gamepad_FaceButton_Bottom)\n");
        Assets.emplace(Content.Path());
        Cache.emplace(Config.Path());
        GameInstance = NewObject<UGameInstance>();
        GameInstance->Init();
        GameInstance->GetGameViewportClient()->GetGameViewport()->SetSizeXY({1920, 1080});
        World = NewObject<UWorld>();
        World->SetGameInstance(GameInstance);
        GameInstance->SetWorld(World);
        World->InitializeSubsystems();
        // The controller is taken from the world after the game mode has been set up, and is owned
        // by the world, not by the fixture.
        World->SetupGameMode(AVantorGameMode::StaticClass());
        Controller = Cast<AVantorPlayerController>(World->GetFirstPlayerController());
        // A failed assertion leaves Start but not the test that called it; TearDown still runs and
        // cleans up the world.
        ASSERT_NE(Controller, nullptr);
        // The listener is added before play begins, so events sent from then on are recorded too.
        Controller->OnInputEvent.AddLambda([this](EInputEvent Event) { Events.push_back(Event); });
        World->BeginPlay();
    }
    void TearDown() override
    {
        // World is null if the test never got as far as creating it. The world is taken down
        // before the game instance it refers to, and both are marked before the one collection.
        if (World != nullptr)
        {
            World->CleanupWorld();
            World->MarkPendingKill();
            GameInstance->Shutdown();
            GameInstance->MarkPendingKill();
            CollectGarbage();
        }
    }
    FViewport* Viewport() const { return GameInstance->GetGameViewportClient()->GetGameViewport(); }
    FVector2D Mouse() const
    {
        // The start value lies outside the viewport, so a position that was not filled in can't
        // pass for a real one.
        FVector2D Position(-1, -1);
        Viewport()->GetMousePosition(Position);
        return Position;
    }

    FLogCapture Log;
    FTempFolder Content;
    FTempFolder Config;
    std::optional<FAssetManager> Assets;
    std::optional<FConfigCache> Cache;
    UGameInstance* GameInstance = nullptr;
    UWorld* World = nullptr;
    AVantorPlayerController* Controller = nullptr;
    std::vector<EInputEvent> Events;
};
} // namespace

TEST_F(VantorPlayerControllerTest, TheControllersSwitchesAndComponents)
{
    Start(false);
    EXPECT_TRUE(Controller->bShowMouseCursor && Controller->bEnableClickEvents &&
                Controller->bEnableTouchEvents && Controller->bEnableMouseOverEvents &&
                Controller->bEnableTouchOverEvents);
    EXPECT_THAT(Controller->ClickEventKeys, ElementsAre(EKeys::LeftMouseButton));
    EXPECT_TRUE(Controller->IsActorTickEnabled());
    EXPECT_EQ(Controller->GetCommonGamepadComponent()->GetName(), "CommonGamepadComponent");
    EXPECT_EQ(Controller->GetDebugComponent()->GetName(), "DebugComponent");
    EXPECT_EQ(AVantorPlayerController::GetPC(World), Controller);
    // The controller is found from the world as well as from one of its own components, and a null
    // context gives null.
    EXPECT_EQ(AVantorPlayerController::GetPC(Controller->GetDebugComponent()), Controller);
    EXPECT_EQ(AVantorPlayerController::GetPC(nullptr), nullptr);
    EXPECT_FALSE(World->GetAuthGameMode()->IsActorTickEnabled());
}

TEST_F(VantorPlayerControllerTest, KeysBroadcastTheirEventUnchangedWhenTheyClick)
{
    Start(false);
    struct FCase
    {
        FKey Key;
        EInputEvent Event;
        bool bAnyKey;
        std::vector<EInputEvent> Expected;
    };
    // The filter is the list of click keys: with the left button listed, other keys stay silent,
    // and AnyKey lets keyboard and gamepad keys through. The event type is passed on as it came,
    // including repeats and double clicks.
    const FCase Cases[] = {
        {EKeys::LeftMouseButton, IE_Pressed, false, {IE_Pressed}},
        {EKeys::LeftMouseButton, IE_Released, false, {IE_Released}},
        {EKeys::LeftMouseButton, IE_DoubleClick, false, {IE_DoubleClick}},
        {EKeys::RightMouseButton, IE_Pressed, false, {}},
        {EKeys::Escape, IE_Pressed, false, {}},
        {EKeys::Escape, IE_Pressed, true, {IE_Pressed}},
        {FKey("A"), IE_Repeat, true, {IE_Repeat}},
        {EKeys::Gamepad_FaceButton_Top, IE_Released, true, {IE_Released}},
    };
    for (const FCase& Case : Cases)
    {
        Events.clear();
        Controller->ClickEventKeys =
            Case.bAnyKey ? std::vector<FKey>{EKeys::AnyKey} : std::vector<FKey>{EKeys::LeftMouseButton};
        Controller->InputKey(Case.Key, Case.Event, 1.f, false);
        EXPECT_EQ(Events, Case.Expected) << Case.Key << " " << static_cast<int>(Case.Event);
    }
    // The two conditions are tried one after the other, and each is restored before the next, so
    // neither hides the other. Events is checked once at the end and has to be empty after both.
    Events.clear();
    Controller->ClickEventKeys = {EKeys::LeftMouseButton};
    Controller->bEnableClickEvents = false;
    Controller->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
    Controller->bEnableClickEvents = true;
    UPlayerInput* Input = Controller->PlayerInput;
    // The pointer is taken away and put back, which gives the state of a controller whose input
    // has not been set up.
    Controller->PlayerInput = nullptr;
    Controller->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
    Controller->PlayerInput = Input;
    EXPECT_THAT(Events, IsEmpty()) << "no broadcast with clicks off or before the input is set up";
}

TEST_F(VantorPlayerControllerTest, TouchesBroadcastPressMovesAndRelease)
{
    Start(false);
    for (ETouchType::Type Type : {ETouchType::Began, ETouchType::Moved, ETouchType::Stationary,
                                  ETouchType::ForceChanged, ETouchType::FirstMove, ETouchType::Ended})
    {
        Controller->InputTouch(0, Type, FVector2D(10, 10), 1.f, 0);
    }
    // Began and Ended turn into press and release; the four types in between are reported as
    // IE_MAX.
    EXPECT_THAT(Events, ElementsAre(IE_Pressed, IE_MAX, IE_MAX, IE_MAX, IE_MAX, IE_Released));
    Events.clear();
    Controller->bEnableTouchEvents = false;
    Controller->InputTouch(0, ETouchType::Began, FVector2D(10, 10), 1.f, 0);
    // The first touch arrives with one switch off and is still broadcast; now both are off, and
    // the release is dropped.
    Controller->bEnableTouchOverEvents = false;
    Controller->InputTouch(0, ETouchType::Ended, FVector2D(10, 10), 1.f, 0);
    EXPECT_THAT(Events, ElementsAre(IE_Pressed)) << "either touch switch broadcasts";
}

TEST_F(VantorPlayerControllerTest, GamepadPressClicksOnceAtTheCursorEvenWhilePaused)
{
    Start(false);
    // The data switch stops the component's tick, which moves the cursor by the stick. The button
    // below works without it.
    EXPECT_FALSE(Controller->GetCommonGamepadComponent()->IsComponentTickEnabled())
        << "the gamepad is off in the data";
    World->SetPaused(true);
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, 1.f, true);
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Repeat, 1.f, true);
    // The press and the repeat fall into the same frame and make one click, not two.
    World->Tick(1.f / 60.f);
    EXPECT_THAT(Events, ElementsAre(IE_Pressed));
    // The gamepad button is turned into a left mouse press, which is why the controller's input
    // state shows that key as held.
    EXPECT_TRUE(Controller->PlayerInput->IsPressed(EKeys::LeftMouseButton));
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Repeat, 1.f, true);
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Released, 0.f, true);
    World->Tick(1.f / 60.f);
    // The extra frame shows that the release is not sent a second time.
    World->Tick(1.f / 60.f);
    EXPECT_THAT(Events, ElementsAre(IE_Pressed, IE_Released));
}

TEST_F(VantorPlayerControllerTest, TheCursorMovesByRoundedPixelsAndStaysInTheViewport)
{
    Start(false);
    UCommonGamepadComponent* Gamepad = Controller->GetCommonGamepadComponent();
    struct FCase
    {
        FVector2D Mouse;
        FVector2D Offset;
        FVector2D Expected;
    };
    // The sum is rounded to whole pixels with halves going up: 100 - 0.5 = 99.5 becomes 100 and
    // 100 - 1.5 = 98.5 becomes 99. A fractional start is rounded even without an offset. The
    // result is then held to 0..1919 and 0..1079, so 10 + 2000 ends at 1079.
    const FCase Cases[] = {
        {{100, 100}, {0.42f, 0}, {100, 100}},    {{100, 100}, {4.17f, 0}, {104, 100}},
        {{100, 100}, {0.5f, -0.5f}, {101, 100}}, {{100, 100}, {-1.5f, -0.51f}, {99, 99}},
        {{100.5f, 99.4f}, {0, 0}, {101, 99}},    {{10, 10}, {-50, 2000}, {0, 1079}},
        {{1900, 5}, {80, -10}, {1919, 0}},
    };
    for (const FCase& Case : Cases)
    {
        Viewport()->SetMousePosition(Case.Mouse);
        Gamepad->MoveCursor(Case.Offset);
        EXPECT_EQ(Mouse(), Case.Expected) << Case.Mouse << " + " << Case.Offset;
    }
    Viewport()->SetMousePosition({5, 5}, false);
    Gamepad->MoveCursor({10, 10});
    Viewport()->SetMousePosition({5, 5});
    EXPECT_EQ(Mouse(), FVector2D(5, 5)) << "a mouse outside the viewport is not moved";
}

TEST_F(VantorPlayerControllerTest, TheStickMovesTheCursorWhenTheGamepadIsOn)
{
    Start(true);
    UCommonGamepadComponent* Gamepad = Controller->GetCommonGamepadComponent();
    EXPECT_TRUE(Gamepad->IsComponentTickEnabled());
    // Stick up is positive but screen y grows downwards, so Y = 1 gives 500 - 4.17 = 495.83,
    // rounded to 496. A deflection of 0.1 is 0.42 pixels and is rounded away. The axes are scaled
    // separately: a full diagonal moves 4 pixels on both, where a normalized one would move about
    // 3.
    struct FCase
    {
        float X;
        float Y;
        FVector2D Expected;
    };
    // 60 frames a second at the default speed of 250: a full deflection is 4.17 pixels a frame.
    const FCase Cases[] = {
        {0.1f, 0.f, {500, 500}}, {1.f, 0.f, {504, 500}},   {0.01f, 0.01f, {500, 500}},
        {0.f, 1.f, {500, 496}},  {-1.f, -1.f, {496, 504}},
    };
    // The cursor has to follow the stick in a paused game too.
    World->SetPaused(true);
    for (const FCase& Case : Cases)
    {
        // Cursor and both axes are set anew in each case, so nothing of the previous case carries
        // over.
        Viewport()->SetMousePosition({500, 500});
        Controller->InputAxis(EKeys::Gamepad_LeftX, Case.X, true);
        Controller->InputAxis(EKeys::Gamepad_LeftY, Case.Y, true);
        World->Tick(1.f / 60.f);
        EXPECT_EQ(Mouse(), Case.Expected) << Case.X << ", " << Case.Y;
    }
}

TEST_F(VantorPlayerControllerTest, ToggleDebugWindowFlipsTheSwitchByName)
{
    Start(false);
    UDebugSubsystem* Debug = GetDebugSubsystem(World);
    ASSERT_NE(Debug, nullptr);
    EXPECT_FALSE(Debug->IsTickable());
    UDebugComponent* Component = Controller->GetDebugComponent();
    // The function is looked up by its name in the class and called on the component, so the test
    // fails if it is no longer registered under that name.
    const FNativeFunction Toggle = Component->GetClass()->FindFunction("ToggleDebugWindow");
    ASSERT_NE(Toggle, nullptr);
    Toggle(Component);
    EXPECT_TRUE(Debug->bDebugWindowEnabled);
    // The subsystem ticks just while the window is enabled; both states are checked after each
    // change.
    EXPECT_TRUE(Debug->IsTickable());
    Toggle(Component);
    EXPECT_FALSE(Debug->bDebugWindowEnabled);
    EXPECT_FALSE(Component->IsComponentTickEnabled());
    EXPECT_EQ(GetDebugSubsystem(nullptr), nullptr);
}

TEST_F(VantorPlayerControllerTest, TheBackKeyReachesTheWidgetsOnEveryEventOfIt)
{
    Start(false);
    auto* Screen = CreateWidget<UBackKeyScreen>(World);
    // The screen is registered with the UI subsystem but not added to the viewport, so the back
    // key reaches it by registration alone.
    GetUISubsystem(World)->RegisterWidget(Screen);
    struct FCase
    {
        FKey Key;
        EInputEvent Event;
        // A running total over the cases, not a count per case: the last two rows keep 4 because
        // Enter and the mouse button are not back keys.
        int32 Expected;
    };
    const FCase Cases[] = {
        {EKeys::Escape, IE_Pressed, 1},  {EKeys::Escape, IE_Repeat, 2},
        {EKeys::Escape, IE_Released, 3}, {EKeys::Android_Back, IE_Pressed, 4},
        {EKeys::Enter, IE_Pressed, 4},   {EKeys::LeftMouseButton, IE_Pressed, 4},
    };
    for (const FCase& Case : Cases)
    {
        Controller->InputKey(Case.Key, Case.Event, 1.f, false);
        EXPECT_EQ(Screen->BackPresses, Case.Expected) << Case.Key << " " << static_cast<int>(Case.Event);
    }
    UPlayerInput* Input = Controller->PlayerInput;
    Controller->PlayerInput = nullptr;
    Controller->InputKey(EKeys::Escape, IE_Pressed, 1.f, false);
    Controller->PlayerInput = Input;
    EXPECT_EQ(Screen->BackPresses, 4) << "nothing before the input is set up";
}

TEST_F(VantorPlayerControllerTest, GamepadPressClicksTheWidgetUnderTheCursorAndTellsTheRules)
{
    Start(false);
    auto* Screen = CreateWidget<UBackKeyScreen>(World);
    Screen->AddToViewport();
    FFrameDescription Frame;
    Frame.ViewportSize = {1920, 1080};
    // One frame is painted at the viewport's size before the press, so the button has its place on
    // screen when the cursor is aimed at its middle.
    World->GetSubsystem<UViewportWidgets>()->Paint(Frame);
    Viewport()->SetMousePosition({960, 540});
    World->SetPaused(true);
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, 1.f, true);
    // Press and release get a frame each, and together they make a single click on the button.
    World->Tick(1.f / 60.f);
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Released, 0.f, true);
    World->Tick(1.f / 60.f);
    EXPECT_EQ(Screen->Clicks, 1);
    EXPECT_THAT(Events, ElementsAre(IE_Pressed, IE_Released)) << "the rules hear the click as well";
}
