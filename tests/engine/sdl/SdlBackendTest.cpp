/*
 * Pushes made-up SDL events into the queue and checks what FSdlBackend turns them into, along with
 * its window size, frame pacing and console line. The fixture opens a backend on the dummy driver
 * with its size file in a temporary folder. SDL's queue belongs to the whole process, so the input
 * tests poll once before they push, to get rid of events left from opening the window. After that
 * they push, poll and compare the platform events in order.
 */
#include "sdl/SdlBackend.h"
#include "core/Log.h"
#include "sdl/WindowSizeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace
{
using EKind = FPlatformEvent::EKind;
using EButton = FPlatformEvent::EPointerButton;

// The window opens on SDL's dummy video driver, asked for by name as a user would, so these tests need
// no display.
class FSdlBackendTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Has to be set before Open, since SDL reads the driver's name when its video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Backend = FSdlBackend::Open(SizeFile);
        ASSERT_NE(Backend, nullptr);
    }
    void TearDown() override
    {
        // The backend closes while the variable still names the dummy driver. A test may already
        // have reset it, which does no harm.
        Backend.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // Which is the mouse the event comes from; SDL_TOUCH_MOUSEID marks the ones SDL derives from a
    // touch.
    static void PushMouseButton(Uint32 Type, Uint8 Button, int X, int Y, Uint32 Which = 0)
    {
        SDL_Event Event{};
        Event.type = Type;
        Event.button.button = Button;
        Event.button.x = X;
        Event.button.y = Y;
        Event.button.which = Which;
        SDL_PushEvent(&Event);
    }
    // X and Y are fractions of the window from 0 to 1, not pixels.
    static void PushFinger(Uint32 Type, SDL_FingerID Finger, float X, float Y)
    {
        SDL_Event Event{};
        Event.type = Type;
        Event.tfinger.touchId = 1;
        Event.tfinger.fingerId = Finger;
        Event.tfinger.x = X;
        Event.tfinger.y = Y;
        SDL_PushEvent(&Event);
    }

    // The order of these members matters: SizeFile is built from Folder, and as members are
    // destroyed in reverse, the backend is gone before the folder.
    FTempFolder Folder;
    std::filesystem::path SizeFile = Folder.Path() / "pellmar" / "window.ini";
    std::unique_ptr<FSdlBackend> Backend;
};
} // namespace

TEST_F(FSdlBackendTest, TurnsSdlEventsIntoPlatformEvents)
{
    std::vector<FPlatformEvent> Ignored;
    Backend->PollEvents(Ignored);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 30, 40);
    // A side button has no platform counterpart, so no event is expected for it.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1);
    // SDL's mouse copy of a touch: the touch itself is the event.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID);
    SDL_Event Motion{};
    Motion.type = SDL_MOUSEMOTION;
    Motion.motion.x = 5;
    Motion.motion.y = 6;
    SDL_PushEvent(&Motion);
    // Fingers get small numbers in place of SDL's ids: 1001 becomes 0 and 1002 becomes 1. Once
    // 1001 lifts, 0 is free, and 1003 takes it.
    PushFinger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 1002, 0.f, 1.f);
    PushFinger(SDL_FINGERUP, 1001, 0.5f, 0.5f);
    // The lowest free number goes to the next finger that lands; the other keeps its own.
    PushFinger(SDL_FINGERDOWN, 1003, 0.25f, 0.5f);
    PushFinger(SDL_FINGERMOTION, 1002, 0.75f, 0.75f);
    SDL_Event Quit{};
    Quit.type = SDL_QUIT;
    SDL_PushEvent(&Quit);

    std::vector<FPlatformEvent> Events;
    Backend->PollEvents(Events);

    // The touch positions below hold only for a window of 1280 × 720: the finger at 0.5, 0.25
    // lands at 640, 180.
    ASSERT_EQ(Backend->GetViewportSize(), FSdlBackend::DefaultWindowSize);
    // Eleven events go in and nine come out, without the side button and the mouse copy of the
    // touch. Events that have no button or finger keep the defaults, Left and 0.
    const struct
    {
        EKind Kind;
        FVector2D Position;
        EButton Button;
        int32 Finger;
    } Expected[] = {
        {EKind::PointerDown, {10, 20}, EButton::Right, 0}, {EKind::PointerUp, {30, 40}, EButton::Middle, 0},
        {EKind::PointerMove, {5, 6}, EButton::Left, 0},    {EKind::TouchBegin, {640, 180}, EButton::Left, 0},
        {EKind::TouchBegin, {0, 720}, EButton::Left, 1},   {EKind::TouchEnd, {640, 360}, EButton::Left, 0},
        {EKind::TouchBegin, {320, 360}, EButton::Left, 0}, {EKind::TouchMove, {960, 540}, EButton::Left, 1},
        {EKind::Quit, {0, 0}, EButton::Left, 0},
    };
    // Stops here on a different count, as the loop would otherwise read past the end of Expected.
    ASSERT_EQ(Events.size(), std::size(Expected));
    for (size_t Index = 0; Index < Events.size(); ++Index)
    {
        const FPlatformEvent& Event = Events[Index];
        EXPECT_EQ(Event.Kind, Expected[Index].Kind) << Index;
        EXPECT_EQ(Event.Position.X, Expected[Index].Position.X) << Index;
        EXPECT_EQ(Event.Position.Y, Expected[Index].Position.Y) << Index;
        EXPECT_EQ(Event.Button, Expected[Index].Button) << Index;
        EXPECT_EQ(Event.Finger, Expected[Index].Finger) << Index;
    }
}

TEST_F(FSdlBackendTest, PacesFramesAndClampsTheirTime)
{
    FFrameDescription Frame;
    Frame.ViewportSize = Backend->GetViewportSize();
    const auto Start = std::chrono::steady_clock::now();
    // Four frames at 60 Hz hold at least three full intervals of 16.7 ms, about 50 ms, so the
    // bound of 45 ms below leaves some slack.
    for (int Index = 0; Index < 4; ++Index)
    {
        const float Step = Backend->BeginFrame();
        EXPECT_GE(Step, 0.f);
        EXPECT_LE(Step, 0.1f);
        Backend->DrawFrame(Frame);
    }
    // The dummy driver has no vsync: the 60 Hz cap keeps the loop from spinning.
    EXPECT_GE(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(45));

    // A pause of 0.15 s is longer than the largest step, so BeginFrame has to return exactly 0.1.
    SDL_Delay(150);
    EXPECT_EQ(Backend->BeginFrame(), 0.1f);
}

TEST_F(FSdlBackendTest, WritesTheWindowSizeBackWhenItCloses)
{
    EXPECT_FALSE(std::filesystem::exists(SizeFile));
    Backend.reset();
    EXPECT_EQ(LoadWindowSize(SizeFile), FSdlBackend::DefaultWindowSize);

    // No backend is open at this point, so none can overwrite the file with its own size when it
    // closes.
    ASSERT_TRUE(SaveWindowSize(SizeFile, {800, 600}));
    Backend = FSdlBackend::Open(SizeFile);
    ASSERT_NE(Backend, nullptr);
    EXPECT_EQ(Backend->GetViewportSize(), FIntPoint(800, 600));
}

TEST_F(FSdlBackendTest, OpensAtTheFirstSizeAskedForOverTheSavedOne)
{
    // Without this reset, Open would run while the old backend still exists, since the assignment
    // destroys that one only afterwards.
    Backend.reset();
    Backend = FSdlBackend::Open(SizeFile, FIntPoint(1024, 768));
    ASSERT_NE(Backend, nullptr);
    EXPECT_EQ(Backend->GetViewportSize(), FIntPoint(1024, 768));
}

namespace
{
void PushKey(Uint32 Type, SDL_Keycode Key, Uint8 Repeat = 0)
{
    SDL_Event Event{};
    Event.type = Type;
    Event.key.keysym.sym = Key;
    Event.key.repeat = Repeat;
    SDL_PushEvent(&Event);
}

// The event holds its text in a small fixed array, so longer text would be cut; the commands typed
// here fit.
void PushText(const char* Text)
{
    SDL_Event Event{};
    Event.type = SDL_TEXTINPUT;
    SDL_strlcpy(Event.text.text, Text, sizeof(Event.text.text));
    SDL_PushEvent(&Event);
}
} // namespace

TEST_F(FSdlBackendTest, TurnsKeysGamepadAndDoubleClicksIntoPlatformEvents)
{
    std::vector<FPlatformEvent> Ignored;
    Backend->PollEvents(Ignored);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    // The same key with the repeat flag, as SDL sends it while a key is held down.
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    PushKey(SDL_KEYUP, SDLK_q);
    PushKey(SDL_KEYDOWN, SDLK_F7);
    SDL_Event Button{};
    Button.type = SDL_CONTROLLERBUTTONDOWN;
    Button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_PushEvent(&Button);
    SDL_Event Axis{};
    Axis.type = SDL_CONTROLLERAXISMOTION;
    Axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The lowest axis value is the stick pushed fully up, as SDL counts downwards. The backend
    // turns the sign and scales, so the test expects exactly 1.
    Axis.caxis.value = -32768;
    SDL_PushEvent(&Axis);
    SDL_Event Click{};
    Click.type = SDL_MOUSEBUTTONDOWN;
    Click.button.button = SDL_BUTTON_LEFT;
    Click.button.clicks = 2;
    SDL_PushEvent(&Click);

    std::vector<FPlatformEvent> Events;
    Backend->PollEvents(Events);
    // Seven events were pushed, and F7 is the one that is dropped.
    ASSERT_EQ(Events.size(), 6u) << "keys the game does not read are dropped";
    EXPECT_EQ(Events[0].Kind, EKind::KeyDown);
    EXPECT_EQ(Events[0].Key, "Escape");
    EXPECT_FALSE(Events[0].bRepeat);
    EXPECT_TRUE(Events[1].bRepeat);
    EXPECT_EQ(Events[2].Kind, EKind::KeyUp);
    EXPECT_EQ(Events[2].Key, "Q");
    EXPECT_EQ(Events[3].Key, "Gamepad_FaceButton_Bottom");
    EXPECT_TRUE(Events[3].bGamepad);
    EXPECT_EQ(Events[4].Kind, EKind::GamepadAxis);
    EXPECT_EQ(Events[4].Key, "Gamepad_LeftY");
    EXPECT_EQ(Events[4].AxisValue, 1.f) << "the stick pushed up is positive";
    EXPECT_EQ(Events[5].Kind, EKind::PointerDown);
    EXPECT_TRUE(Events[5].bDoubleClick);
    // There is no result to check; the call only has to return.
    Backend->PlayRumble(1.f, 1.f, 0.1f);
}

// The line is opened twice: the first time it is edited and dropped with Escape, the second time
// its command is sent with Return. The exact text expected at the end shows that nothing of the
// first line is carried over.
TEST_F(FSdlBackendTest, TheBackquoteOpensAConsoleLineThatSendsItsCommand)
{
    std::vector<FPlatformEvent> Events;
    Backend->PollEvents(Events);
    Events.clear();
    // SDL passes typed text only while text input is on, so each step is polled before the next.
    auto Step = [&](auto&& Push)
    {
        Push();
        Backend->PollEvents(Events);
    };
    Step([] { PushKey(SDL_KEYDOWN, SDLK_BACKQUOTE); });
    Step(
        []
        {
            // The key that opens the line also types its own character, which must not end up in
            // the command.
            PushText("`");
            PushText("vt.debuggrid 10");
            PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
            PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        });
    Step([] { PushKey(SDL_KEYDOWN, SDLK_BACKQUOTE); });
    Step(
        []
        {
            PushText("vt.debuggrid 1");
            // A key press without a text event: if presses added text, the command would end in
            // "a".
            PushKey(SDL_KEYDOWN, SDLK_a);
        });
    EXPECT_TRUE(Events.empty()) << "the open line takes the keys, and Escape only closes it";

    FFrameDescription Frame;
    Frame.ViewportSize = Backend->GetViewportSize();
    // Draws a frame while the line is open.
    Backend->DrawFrame(Frame);
    // Both keys arrive in one poll, so Return has to close the line at once for Escape to reach
    // the game.
    Step(
        []
        {
            PushKey(SDL_KEYDOWN, SDLK_RETURN);
            PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        });
    // The command and the Escape press; Return itself is used up by the line.
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_EQ(Events[0].Kind, EKind::ConsoleCommand);
    EXPECT_EQ(Events[0].Text, "vt.debuggrid 1") << "text comes from text events, not key presses";
    EXPECT_EQ(Events[1].Kind, EKind::KeyDown) << "once closed, keys are the game's again";
}
