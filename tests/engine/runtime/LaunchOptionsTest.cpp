/*
 * Checks how ParseLaunchOptions turns a list of command-line arguments into launch settings. A
 * good list yields a result that tests true and is read through the arrow operator, while a bad
 * one yields a false result and puts the reason in the Error string passed by reference. The tests
 * cover headless runs, runs in a window and the rules that tie one option to another.
 * ScreenshotFileForFrame and LaunchUsage are checked beside the options they belong to.
 */
#include "runtime/LaunchOptions.h"

#include <gtest/gtest.h>

TEST(LaunchOptions, ReadsAHeadlessRun)
{
    std::string Error;
    const auto Options = ParseLaunchOptions({"--headless", "--frames", "120", "--dt", "0.015625", "--content",
                                             "my/content", "--screenshot", "last.png"},
                                            Error);
    // Stops the test here on a refused list, since the lines below dereference the result; the
    // parser's own message then says why.
    ASSERT_TRUE(Options) << Error;
    EXPECT_TRUE(Options->bHeadless);
    EXPECT_EQ(Options->FrameCount, 120);
    // The text 0.015625 is exactly 1/64, a power of two that a float holds without rounding, so
    // exact equality is fair here. A step such as 0.1 would need a tolerance.
    EXPECT_EQ(Options->FixedStep, 1.f / 64.f);
    EXPECT_EQ(Options->ContentDir, "my/content");
    // An option that was not given leaves its field empty, so a caller can tell an absent folder
    // from a chosen one.
    EXPECT_TRUE(Options->ConfigDir.empty());
    EXPECT_EQ(Options->ScreenshotFile, "last.png");
}

TEST(LaunchOptions, ReadsTheViewportSizeForAHeadlessRunAndForTheWindow)
{
    // The same size goes through once with --headless and once without, because --size is valid in
    // both modes, unlike --frames or --dt. The element type is spelled out so that the braces form
    // a list of argument vectors.
    for (const std::vector<std::string>& Arguments :
         {std::vector<std::string>{"--headless", "--size", "1280x800"},
          std::vector<std::string>{"--size", "1280x800"}})
    {
        std::string Error;
        const auto Options = ParseLaunchOptions(Arguments, Error);
        ASSERT_TRUE(Options) << Error;
        EXPECT_EQ(Options->ViewportSize, FIntPoint(1280, 800));
    }
    std::string Error;
    EXPECT_FALSE(ParseLaunchOptions({"--headless"}, Error)->ViewportSize) << "the backend's default";
    // Both bounds are inclusive: 64 and 8192 pass here, while 63 and 8193 are refused in
    // NamesTheArgumentThatIsWrong.
    EXPECT_EQ(ParseLaunchOptions({"--size", "64x8192"}, Error)->ViewportSize, FIntPoint(64, 8192));
    EXPECT_NE(LaunchUsage().find("--size WxH"), std::string::npos);
}

TEST(LaunchOptions, ReadsTheFramesToPictureInOrderEachOnceAndNumbersTheirFiles)
{
    std::string Error;
    const auto Options =
        ParseLaunchOptions({"--headless", "--screenshot", "shots/anim.png", "--screenshot-frame", "40",
                            "--screenshot-frame", "12", "--screenshot-frame", "40"},
                           Error);
    ASSERT_TRUE(Options) << Error;
    // The frames were given as 40, 12, 40. The result is sorted and holds 40 once, so a run can
    // walk the list forward as its frame count grows.
    EXPECT_EQ(Options->ScreenshotFrames, (std::vector<int>{12, 40}));
    // The number goes between the stem and the extension and the folder part is kept. The next
    // check has no extension, so the number simply ends the name.
    EXPECT_EQ(ScreenshotFileForFrame(Options->ScreenshotFile, 12), "shots/anim-12.png");
    EXPECT_EQ(ScreenshotFileForFrame("frame", 3), "frame-3");
    EXPECT_NE(LaunchUsage().find("--screenshot-frame N"), std::string::npos);
}

TEST(LaunchOptions, NamesTheArgumentThatIsWrong)
{
    // Message is the part of the error text that must appear, not the whole of it. The first row
    // for an option mostly spells out the full sentence, and later rows check just the quoted
    // value.
    struct FCase
    {
        std::vector<std::string> Arguments;
        const char* Message;
    };
    // Rows about a bad value for a headless option include --headless, so that the mode rule
    // cannot be what refuses them. Several values target lenient number parsing: 12x has a valid
    // prefix, nan fails every ordered comparison, and strtoul would take -1, +1 and a leading
    // space. 4294967296 is one past the largest 32-bit seed. The last two rows need the whole list
    // to be known: frame 11 is wrong because --frames 10 ends the run earlier.
    const FCase Cases[] = {
        {{"--fast"}, "unknown option '--fast' (see --help)"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
        {{"--headless", "--frames", "99999999999"}, "not '99999999999'"},
        {{"--headless", "--frames", "12x"}, "not '12x'"},
        {{"--headless", "--dt", "-1"}, "--dt needs seconds above 0 and at most 1, not '-1'"},
        {{"--headless", "--dt", "nan"}, "not 'nan'"},
        {{"--frames", "3"}, "--frames and --dt only apply with --headless"},
        {{"--content"}, "--content needs a value"},
        {{"--state", "s.json"}, "--state only applies with --headless"},
        {{"--headless", "--state", ""}, "--state needs a file name"},
        {{"--headless", "--screenshot"}, "--screenshot needs a value"},
        {{"--headless", "--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot", "last.png"}, "--screenshot only applies with --headless"},
        {{"--input", "in.txt"}, "--input only applies with --headless"},
        {{"--headless", "--input"}, "--input needs a value"},
        {{"--headless", "--input", ""}, "--input needs a file name"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", ""}, "--seed needs a whole number from 0 to 4294967295, not ''"},
        {{"--seed", "-1"}, "not '-1'"},
        {{"--seed", "+1"}, "not '+1'"},
        {{"--seed", " 1"}, "not ' 1'"},
        {{"--seed", "0x10"}, "not '0x10'"},
        {{"--seed", "4294967296"}, "not '4294967296'"},
        {{"--exec"}, "--exec needs a value"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "1280"}, "--size needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not '1280'"},
        {{"--size", "1280x"}, "not '1280x'"},
        {{"--size", "x800"}, "not 'x800'"},
        {{"--size", "1280x800x2"}, "not '1280x800x2'"},
        {{"--size", "-1280x800"}, "not '-1280x800'"},
        {{"--size", "0x0"}, "not '0x0'"},
        {{"--size", "1280x63"}, "not '1280x63'"},
        {{"--size", "8193x800"}, "not '8193x800'"},
        {{"--size", "99999999999x800"}, "not '99999999999x800'"},
        {{"--headless", "--exec", "  "}, "--exec needs a console command"},
        {{"--headless", "--screenshot", "a.png", "--screenshot-frame"}, "--screenshot-frame needs a value"},
        {{"--headless", "--screenshot", "a.png", "--screenshot-frame", "0"},
         "--screenshot-frame needs a frame number of at least 1, not '0'"},
        {{"--headless", "--screenshot", "a.png", "--screenshot-frame", "5s"}, "not '5s'"},
        {{"--headless", "--screenshot-frame", "5"}, "--screenshot-frame needs --screenshot FILE"},
        {{"--headless", "--frames", "10", "--screenshot", "a.png", "--screenshot-frame", "11"},
         "--screenshot-frame 11 is past the last frame of the run (10; --frames sets it)"},
    };
    for (const FCase& Case : Cases)
    {
        // A fresh string for each case, so a message left by the case before cannot satisfy the
        // search.
        std::string Error;
        EXPECT_FALSE(ParseLaunchOptions(Case.Arguments, Error));
        EXPECT_NE(Error.find(Case.Message), std::string::npos) << Error;
    }
}

TEST(LaunchOptions, ReadsScriptedInputAndConsoleCommandsInOrder)
{
    std::string Error;
    const auto Options = ParseLaunchOptions(
        {"--headless", "--exec", "vt.debuggrid 1", "--input", "play.txt", "--exec", "vt.seed"}, Error);
    ASSERT_TRUE(Options) << Error;
    EXPECT_EQ(Options->InputFile, "play.txt");
    // Repeating --exec appends instead of replacing, and the --input between the two does not
    // disturb their order. Each command stays one string with its spaces, so its arguments are not
    // split off.
    EXPECT_EQ(Options->ExecCommands, (std::vector<std::string>{"vt.debuggrid 1", "vt.seed"}));
    const auto Window = ParseLaunchOptions({"--exec", "quit"}, Error);
    ASSERT_TRUE(Window) << Error;
    EXPECT_EQ(Window->ExecCommands.size(), 1u);
}

TEST(LaunchOptions, ReadsASeedInEitherMode)
{
    std::string Error;
    // This is the largest value 32 bits can hold, so a parser that went through a signed int would
    // fail here.
    EXPECT_EQ(ParseLaunchOptions({"--headless", "--seed", "4294967295"}, Error)->RandomSeed, 4294967295u);
    // Zero is a seed like any other and must stay distinct from no seed at all, which the last
    // check sees as an unset value.
    EXPECT_EQ(ParseLaunchOptions({"--seed", "0"}, Error)->RandomSeed, 0u)
        << "a window run can be played again";
    EXPECT_FALSE(ParseLaunchOptions({"--headless"}, Error)->RandomSeed) << "the clock's, at start";
}
