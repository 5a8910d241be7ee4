/*
 * Follows a key from the controller or the viewport client to the bound action handlers, and
 * checks the parser for the mappings in the input settings. InputKey updates the key's state at
 * once but only queues the event; the handlers run in the controller's next tick, also while the
 * world is paused. The fixture links a game instance, a world and a player, and a recorder object
 * writes the handler calls to the call log. The last test needs no world and calls the parser
 * directly.
 */
#include "WorldTestSupport.h"

#include "assets/ConfigCache.h"
#include "core/Log.h"
#include "world/GameInstance.h"
#include "world/GameViewportClient.h"
#include "world/InputComponent.h"
#include "world/PlayerController.h"
#include "world/PlayerInput.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
// The target of the bindings. Handlers are bound to an object, so its end can be tested as well.
class UActionRecorder : public UObject
{
    DECLARE_CLASS(UActionRecorder, UObject)
public:
    void Pressed() { Record("pressed"); }
    void Released() { Record("released"); }
    void Repeated() { Record("repeated"); }
};
IMPLEMENT_CLASS(UActionRecorder, "/Script/Tests.ActionRecorder")
void UActionRecorder::DescribeClass(TClassBuilder<UActionRecorder>&) {}

// A world with a player whose input settings map "Press" to two keys.
class PlayerInputTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        // Parsed before the player exists, because the mappings are read from this text when the
        // player is set up. The third mapping has no key and must be reported without harming the
        // two before it.
        Config.ParseText("Input", R"([/Script/Engine.InputSettings]
+ActionMappings=(ActionName="Press",Key=Gamepad_FaceButton_Bottom)
+ActionMappings=(ActionName="Press",Key=Enter,bShift=False)
+ActionMappings=(ActionName=Press)
)",
                         "DefaultInput.ini");
        GameInstance = NewObject<UGameInstance>();
        GameInstance->Init();
        World->SetGameInstance(GameInstance);
        // The link is needed both ways: the world finds its game instance, and the instance's
        // viewport client finds the player of this world.
        GameInstance->SetWorld(World);
        // Gives the viewport an area, so that the mouse location set in a test lies inside it.
        GameInstance->GetGameViewportClient()->GetGameViewport()->SetSizeXY({800, 600});
        World->SetupGameMode(nullptr);
        Controller = World->GetFirstPlayerController();
        Recorder = NewObject<UActionRecorder>(World);
        World->BeginPlay();
    }
    void TearDown() override
    {
        // The world goes first, as it still refers to the game instance; only then is the instance
        // shut down and collected.
        FWorldTest::TearDown();
        GameInstance->Shutdown();
        GameInstance->MarkPendingKill();
        CollectGarbage();
    }
    // Left to each test, so that a test can add bindings or do without. Repeats are not bound
    // here.
    void BindAll()
    {
        Controller->InputComponent->BindAction("Press", IE_Pressed, Recorder, &UActionRecorder::Pressed);
        Controller->InputComponent->BindAction("Press", IE_Released, Recorder, &UActionRecorder::Released);
    }

    // Declared before the config and ready before SetUp runs, so it also catches the messages
    // about bad mappings.
    FLogCapture Log;
    FConfigCache Config;
    UGameInstance* GameInstance = nullptr;
    APlayerController* Controller = nullptr;
    UActionRecorder* Recorder = nullptr;
};
} // namespace

TEST_F(PlayerInputTest, ReadsTheMappingsOfTheInputSettingsAndReportsTheBadOnes)
{
    ASSERT_NE(Controller->PlayerInput, nullptr);
    // The mappings keep the order of the config text, and bShift=False is accepted as no modifier.
    EXPECT_THAT(Controller->PlayerInput->GetActionMappings(),
                ElementsAre(FInputActionKeyMapping{"Press", EKeys::Gamepad_FaceButton_Bottom},
                            FInputActionKeyMapping{"Press", EKeys::Enter}));
    EXPECT_TRUE(Log.Contains("ActionMappings=(ActionName=Press): the mapping names no Key")) << Log.Joined();
}

TEST_F(PlayerInputTest, AHeldKeyPressesAndReleasesItsActionOnceInTheNextTickEvenWhenPaused)
{
    BindAll();
    World->SetPaused(true);
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, 1.f, true);
    // A repeat of a held key must not trigger the pressed binding again.
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Repeat, 1.f, true);
    EXPECT_TRUE(CallLog().empty()) << "actions wait for the controller's tick";
    // The state is already up to date here, though no handler has run.
    EXPECT_TRUE(Controller->PlayerInput->IsPressed(EKeys::Gamepad_FaceButton_Bottom));
    World->Tick(1.f / 64.f);
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Repeat, 1.f, true);
    Controller->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Released, 0.f, true);
    // Escape is mapped to no action, so it adds nothing to the log.
    Controller->InputKey(EKeys::Escape, IE_Pressed, 1.f, false);
    World->Tick(1.f / 64.f);
    // A tick without new input: events that were handled once must not come back.
    World->Tick(1.f / 64.f);
    EXPECT_THAT(CallLog(), ElementsAre("pressed", "released"));
    EXPECT_FALSE(Controller->PlayerInput->IsPressed(EKeys::Gamepad_FaceButton_Bottom));
}

TEST_F(PlayerInputTest, RepeatsAndDoubleClicksReachTheirBindings)
{
    BindAll();
    Controller->InputComponent->BindAction("Press", IE_Repeat, Recorder, &UActionRecorder::Repeated);
    Controller->InputKey(EKeys::Enter, IE_Pressed, 1.f, false);
    Controller->InputKey(EKeys::Enter, IE_Repeat, 1.f, false);
    Controller->InputKey(EKeys::Enter, IE_Released, 0.f, false);
    // A double click reaches the pressed binding, since it is also a press. All four events fall
    // within one frame and are handled in the order they came.
    Controller->InputKey(EKeys::Enter, IE_DoubleClick, 1.f, false);
    World->Tick(1.f / 64.f);
    EXPECT_THAT(CallLog(), ElementsAre("pressed", "repeated", "released", "pressed"));
}

TEST_F(PlayerInputTest, AHandlerWhoseObjectIsGoneIsSkipped)
{
    BindAll();
    // Marked after binding, so the binding still exists and has to notice that its object is gone.
    Recorder->MarkPendingKill();
    Controller->InputKey(EKeys::Enter, IE_Pressed, 1.f, false);
    World->Tick(1.f / 64.f);
    EXPECT_TRUE(CallLog().empty());
}

TEST_F(PlayerInputTest, TheViewportClientPassesKeysToThePlayer)
{
    BindAll();
    UGameViewportClient* Client = GameInstance->GetGameViewportClient();
    FViewport Other;
    // Keys from a viewport that is not the client's own, or for a controller id without a player,
    // are refused. The single "pressed" at the end shows that they were not queued either.
    EXPECT_FALSE(Client->InputKey(&Other, 0, EKeys::Enter, IE_Pressed));
    EXPECT_FALSE(Client->InputKey(Client->GetGameViewport(), 1, EKeys::Enter, IE_Pressed));
    Client->InputKey(Client->GetGameViewport(), 0, EKeys::Enter, IE_Pressed);
    World->Tick(1.f / 64.f);
    EXPECT_THAT(CallLog(), ElementsAre("pressed"));
}

TEST_F(PlayerInputTest, TheLeftStickAndTheMouseLocation)
{
    // Start values other than 0 show that the call writes both outputs even when the stick has not
    // moved.
    float X = 5.f;
    float Y = 5.f;
    Controller->GetInputAnalogStickState(EControllerAnalogStick::CAS_LeftStick, X, Y);
    EXPECT_EQ(X, 0.f);
    EXPECT_EQ(Y, 0.f);
    Controller->InputAxis(EKeys::Gamepad_LeftX, 0.5f, true);
    Controller->InputAxis(EKeys::Gamepad_LeftY, -1.f, true);
    Controller->GetInputAnalogStickState(EControllerAnalogStick::CAS_LeftStick, X, Y);
    EXPECT_EQ(X, 0.5f);
    EXPECT_EQ(Y, -1.f);
    // X still holds 0.5 from the left stick, so reading 0 proves that the two sticks are kept
    // apart.
    Controller->GetInputAnalogStickState(EControllerAnalogStick::CAS_RightStick, X, Y);
    EXPECT_EQ(X, 0.f);

    Controller->SetMouseLocation(120, 45);
    ASSERT_TRUE(Controller->GetMousePosition(X, Y));
    EXPECT_EQ(X, 120.f);
    EXPECT_EQ(Y, 45.f);
}

TEST(InputSettings, ReadsTheEnginesMappingSyntax)
{
    struct FCase
    {
        const char* Text;
        const char* Expected; // "Action Key", or a part of the message
    };
    // The good mappings show that a quoted value may hold a comma, that spaces and field order do
    // not matter, and that modifiers may be given as False. The rest each break one rule, such as
    // a missing, doubled or unknown field, an open quote, or a modifier set to True.
    const FCase Cases[] = {
        {R"((ActionName="GamepadPress",Key=Gamepad_FaceButton_Bottom))",
         "GamepadPress Gamepad_FaceButton_Bottom"},
        {R"( ( ActionName = "A, B" , Key = "Enter", bShift=False, bCtrl=false, bAlt=False, bCmd=False ) )",
         "A, B Enter"},
        {R"((Key=Enter,ActionName=Go))", "Go Enter"},
        {R"(ActionName="Go",Key=Enter)", "written in parentheses"},
        {R"((ActionName="Go,Key=Enter))", "a quote is not closed"},
        {R"((ActionName="Go"))", "names no Key"},
        {R"((Key=Enter))", "names no ActionName"},
        {R"((ActionName="",Key=Enter))", "names no ActionName"},
        {R"((ActionName=Go,Key=Enter,bShift=True))", "bShift=True: modifier keys are not supported"},
        {R"((ActionName=Go,Key=Enter,Scale=1))", "unknown field 'Scale'"},
        {R"((ActionName=Go,Key=Enter,Key=A))", "Key is given twice"},
        {R"((ActionName=Go,Key))", "'Key' is not Name=Value"},
        {R"((ActionName=G"o",Key=A))", "is not Name=Value"},
        {"()", "is not Name=Value"},
    };
    for (const FCase& Case : Cases)
    {
        std::string Error;
        const std::optional<FInputActionKeyMapping> Mapping = ParseActionMapping(Case.Text, Error);
        // Joins both outcomes into one text, the mapping if there is one and else the message, so
        // that one search serves the good and the bad cases.
        const std::string Got =
            Mapping ? Mapping->ActionName.ToString() + " " + Mapping->Key.ToString() : Error;
        EXPECT_NE(Got.find(Case.Expected), std::string::npos) << Case.Text << " gave " << Got;
        // An error text is set exactly when there is no mapping, so a caller may rely on either.
        EXPECT_EQ(Mapping.has_value(), Error.empty()) << Case.Text;
    }
}
