/*
 * Follows scripted input from text to delivery. ParseScriptedInput turns lines of frame, kind and
 * arguments into events ordered by frame, LoadScriptedInput does so for a file, and the headless
 * backend hands the events out as its polls count the frames. One bad line refuses the whole
 * script: the result is then empty and the Error argument says why.
 */
#include "backend/ScriptedInput.h"
#include "backend/HeadlessBackend.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using EKind = FPlatformEvent::EKind;

// The doubleclick of frame 5 stands after frame 20 in the script yet comes out first. The comment
// and the blank line give no event, which leaves nine.
TEST(ScriptedInput, ReadsEveryKindOfEventInFrameOrder)
{
    std::string Error;
    const auto Events = ParseScriptedInput(R"(# a comment
12 mousedown 640 92
13 mouseup 640.5 92 right

20 key Escape down
  5 doubleclick 1 2
20 key A repeat
21 button Gamepad_FaceButton_Bottom up
22 axis Gamepad_LeftY -0.5
30 touch 1 move 500 501
40 quit
)",
                                           Error);
    // An empty result must not be dereferenced, so the test stops here and shows the parser's
    // message.
    ASSERT_TRUE(Events) << Error;
    ASSERT_EQ(Events->size(), 9u);
    const auto& E = *Events;
    EXPECT_EQ(E[0].Frame, 5);
    EXPECT_EQ(E[0].Event.Kind, EKind::PointerDown);
    // A double click is no kind of its own but a PointerDown with a flag.
    EXPECT_TRUE(E[0].Event.bDoubleClick);
    EXPECT_EQ(E[1].Frame, 12);
    EXPECT_EQ(E[1].Event.Position, FVector2D(640, 92));
    EXPECT_FALSE(E[1].Event.bDoubleClick);
    EXPECT_EQ(E[2].Event.Kind, EKind::PointerUp);
    EXPECT_EQ(E[2].Event.Button, FPlatformEvent::EPointerButton::Right);
    EXPECT_EQ(E[2].Event.Position.X, 640.5f);
    EXPECT_EQ(E[3].Event.Kind, EKind::KeyDown);
    EXPECT_EQ(E[3].Event.Key, "Escape");
    EXPECT_FALSE(E[3].Event.bRepeat);
    EXPECT_EQ(E[4].Event.Key, "A") << "lines of one frame keep their order";
    EXPECT_TRUE(E[4].Event.bRepeat);
    // A button line gives the same kinds of event as a key line, told apart by bGamepad.
    EXPECT_EQ(E[5].Event.Kind, EKind::KeyUp);
    EXPECT_TRUE(E[5].Event.bGamepad);
    EXPECT_EQ(E[6].Event.Kind, EKind::GamepadAxis);
    EXPECT_EQ(E[6].Event.AxisValue, -0.5f);
    EXPECT_EQ(E[7].Event.Kind, EKind::TouchMove);
    EXPECT_EQ(E[7].Event.Finger, 1);
    EXPECT_EQ(E[7].Event.Position, FVector2D(500, 501));
    EXPECT_EQ(E[8].Event.Kind, EKind::Quit);
}

TEST(ScriptedInput, ABadLineIsNamedWithWhatIsWrong)
{
    // Message need only be a part of the error, so a case can quote just the words that matter to
    // it.
    struct FCase
    {
        const char* Text;
        const char* Message;
    };
    const FCase Cases[] = {
        {"x mousedown 1 2", "line 1 'x mousedown 1 2': 'x' is not a frame number"},
        {"-1 quit", "'-1' is not a frame number"},
        {"99999999999 quit", "is not a frame number"},
        {"\n\n3", "line 3 '3': the line names no kind of event"},
        {"1 mousedown 640", "mousedown takes: X Y [left|right|middle]"},
        {"1 mousedown 640 y", "'640 y' is not a position in pixels"},
        {"1 mouseup 1 2 side", "'side' is not a mouse button"},
        {"1 mousemove 1 nan", "is not a position in pixels"},
        {"1 key Escape", "key takes: NAME down|up|repeat"},
        {"1 key Escape pressed", "'pressed' is not down, up or repeat"},
        {"1 axis Gamepad_LeftX 2", "'2' is not an axis value from -1 to 1"},
        {"1 touch 0 begin 5", "touch takes: FINGER begin|move|end X Y"},
        {"1 touch -2 begin 5 5", "'-2' is not a finger number"},
        {"1 touch 0 lift 5 5", "'lift' is not begin, move or end"},
        {"1 quit now", "quit takes: no arguments"},
        {"1 jump", "unknown kind 'jump'"},
    };
    for (const FCase& Case : Cases)
    {
        std::string Error;
        EXPECT_FALSE(ParseScriptedInput(Case.Text, Error)) << Case.Text;
        EXPECT_NE(Error.find(Case.Message), std::string::npos) << Error;
    }
}

TEST(ScriptedInput, AFileThatCannotBeReadIsNamed)
{
    FTempFolder Folder;
    std::string Error;
    EXPECT_FALSE(LoadScriptedInput(Folder.Path() / "missing.txt", Error));
    EXPECT_NE(Error.find("cannot read the input script"), std::string::npos) << Error;
    // The first line is valid, so the error has to carry the number of the second, and the file's
    // name with it.
    Folder.Write("bad.txt", "0 quit\n1 fly\n");
    EXPECT_FALSE(LoadScriptedInput(Folder.Path() / "bad.txt", Error));
    EXPECT_NE(Error.find("bad.txt line 2 '1 fly'"), std::string::npos) << Error;
}

TEST(ScriptedInput, ReadsAScriptUpToTheSizeBound)
{
    FTempFolder Folder;
    std::string Script = "0 quit\n# ";
    // Fills the script up to exactly 16 MiB (16 * 1048576 = 16777216 bytes). The filler continues
    // the comment begun by the #, so the quit stays the only event.
    Script.resize(size_t(16) << 20, 'x');
    std::string Error;
    const auto Events = LoadScriptedInput(Folder.Write("long.txt", Script), Error);
    // Cut to 200 characters, as an error that quotes its line could be megabytes long here.
    ASSERT_TRUE(Events) << Error.substr(0, 200);
    EXPECT_EQ(Events->size(), 1u);
}

TEST(HeadlessBackend, DeliversScriptedEventsAtTheirFrames)
{
    FHeadlessBackend Backend;
    std::string Error;
    Backend.ScheduleEvents(*ParseScriptedInput("0 key A down\n2 key A up\n2 quit\n", Error));
    // Each poll is one frame, counted from 0, so four polls cover an empty frame between the
    // events and one after the last.
    std::vector<std::vector<FPlatformEvent>> Frames(4);
    for (std::vector<FPlatformEvent>& Frame : Frames)
    {
        Backend.PollEvents(Frame);
    }
    EXPECT_EQ(Frames[0].size(), 1u);
    EXPECT_TRUE(Frames[1].empty());
    ASSERT_EQ(Frames[2].size(), 2u);
    EXPECT_EQ(Frames[2][1].Kind, EKind::Quit);
    EXPECT_TRUE(Frames[3].empty());
    // The second argument is the high frequency; the unequal values would reveal a swap with the
    // first.
    Backend.PlayRumble(0.5f, 1.f, 0.2f);
    ASSERT_EQ(Backend.GetRumbles().size(), 1u);
    EXPECT_EQ(Backend.GetRumbles()[0].HighFrequency, 1.f);
}
