/*
 * Turns the words of the command line into an FLaunchOptions or into one error sentence.
 * ParseLaunchOptions walks the arguments once, checks each value as it is read and gives up at the
 * first bad one. Rules that tie options together wait until the walk is over, so the order in
 * which options are typed does not matter to them. The list of screenshot frames is put in order
 * last, because its upper limit depends on the final frame count.
 */
#include "runtime/LaunchOptions.h"

#include "core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{
// Decimal digits, with a minus only for a signed type: from_chars refuses a plus, blanks and what does not
// fit.
template <class T> bool ParseInteger(const std::string& Text, T& Value)
{
    const char* End = Text.data() + Text.size();
    // On success Stop is where the digits ended, so "12ab" parses as 12 and is refused only
    // because Stop is not End. Empty text fails with an error code.
    const auto [Stop, Failure] = std::from_chars(Text.data(), End, Value);
    return Failure == std::errc() && Stop == End;
}

// Smaller is no window to play in; larger would make a headless screenshot of more than 256 MB.
constexpr int MinViewportSide = 64;
// The limit holds per side: 8192 x 8192 pixels at 4 bytes each come to 268435456 bytes, which is
// 256 MB.
constexpr int MaxViewportSide = 8192;

// "1280x800".
std::optional<FIntPoint> ParseViewportSize(const std::string& Text)
{
    const size_t Cross = Text.find('x');
    FIntPoint Size;
    // The test for npos has to come first: Cross + 1 would wrap to 0 and the whole text would be
    // read as the height. A second cross, as in "640x480x2", fails because "480x2" is no integer.
    if (Cross == std::string::npos || !ParseInteger(Text.substr(0, Cross), Size.X) ||
        !ParseInteger(Text.substr(Cross + 1), Size.Y))
    {
        return std::nullopt;
    }
    // Both limits are inclusive: 64x8192 passes, 63x800 does not.
    for (const int Side : {Size.X, Size.Y})
    {
        if (Side < MinViewportSide || Side > MaxViewportSide)
        {
            return std::nullopt;
        }
    }
    return Size;
}

bool ParseFloat(const std::string& Text, float& Value)
{
    const char* End = Text.data() + Text.size();
    const auto [Stop, Failure] = std::from_chars(Text.data(), End, Value);
    // from_chars also reads "inf" and "nan". A NaN has to be stopped here, since every comparison
    // with it is false and it would slip through the caller's range test for --dt.
    return Failure == std::errc() && Stop == End && std::isfinite(Value);
}
} // namespace

std::optional<FLaunchOptions> ParseLaunchOptions(const std::vector<std::string>& Arguments,
                                                 std::string& Error)
{
    FLaunchOptions Options;
    // The defaults cannot be told from the same values typed by hand, so these flags record that
    // the option was present: "--frames 60" without --headless is refused too.
    bool bFramesGiven = false;
    bool bStepGiven = false;
    for (size_t Index = 0; Index < Arguments.size(); ++Index)
    {
        const std::string& Argument = Arguments[Index];
        // Moves the loop's own Index on, so that the value is not read as an option next. Whatever
        // follows is taken, even if it looks like an option: "--state --headless" names a state
        // file "--headless", leaves bHeadless false and ends in the error that --state only
        // applies with --headless.
        auto NextValue = [&](std::string& Value)
        {
            if (Index + 1 >= Arguments.size())
            {
                Error = Format("{} needs a value", Argument);
                return false;
            }
            Value = Arguments[++Index];
            return true;
        };
        std::string Value;
        if (Argument == "--help" || Argument == "-h")
        {
            // Parsing goes on after this, so a bad argument later in the line still gives an error
            // instead of the help.
            Options.bShowHelp = true;
        }
        else if (Argument == "--headless")
        {
            Options.bHeadless = true;
        }
        else if (Argument == "--frames")
        {
            if (!NextValue(Value))
            {
                return std::nullopt;
            }
            if (!ParseInteger(Value, Options.FrameCount) || Options.FrameCount < 1)
            {
                Error = Format("--frames needs a whole number of at least 1, not '{}'", Value);
                return std::nullopt;
            }
            bFramesGiven = true;
        }
        else if (Argument == "--dt")
        {
            if (!NextValue(Value))
            {
                return std::nullopt;
            }
            // Steps beyond a second would skip whole timer periods in one frame; nobody tests with those.
            if (!ParseFloat(Value, Options.FixedStep) || Options.FixedStep <= 0.f || Options.FixedStep > 1.f)
            {
                Error = Format("--dt needs seconds above 0 and at most 1, not '{}'", Value);
                return std::nullopt;
            }
            bStepGiven = true;
        }
        else if (Argument == "--screenshot-frame")
        {
            if (!NextValue(Value))
            {
                return std::nullopt;
            }
            int Frame = 0;
            if (!ParseInteger(Value, Frame) || Frame < 1)
            {
                Error = Format("--screenshot-frame needs a frame number of at least 1, not '{}'", Value);
                return std::nullopt;
            }
            // Only the lower limit can be checked here, as a --frames further along may still
            // change the length of the run.
            Options.ScreenshotFrames.push_back(Frame);
        }
        else if (Argument == "--seed")
        {
            if (!NextValue(Value))
            {
                return std::nullopt;
            }
            // With an unsigned type from_chars takes no minus, so "-1" is refused rather than
            // wrapped to 4294967295; 4294967296 is refused as out of range.
            uint32 Seed = 0;
            if (!ParseInteger(Value, Seed))
            {
                Error = Format("--seed needs a whole number from 0 to 4294967295, not '{}'", Value);
                return std::nullopt;
            }
            Options.RandomSeed = Seed;
        }
        else if (Argument == "--size")
        {
            if (!NextValue(Value))
            {
                return std::nullopt;
            }
            Options.ViewportSize = ParseViewportSize(Value);
            // An empty result returns at once, so in options handed to the caller an empty
            // ViewportSize means that --size was not given.
            if (!Options.ViewportSize)
            {
                Error = Format("--size needs WIDTHxHEIGHT in pixels, each from {} to {}, not '{}'",
                               MinViewportSide, MaxViewportSide, Value);
                return std::nullopt;
            }
        }
        else if (Argument == "--content" || Argument == "--config")
        {
            // An empty value is accepted here and leaves the path empty, the same as when the
            // option is absent.
            if (!NextValue(Value))
            {
                return std::nullopt;
            }
            (Argument == "--content" ? Options.ContentDir : Options.ConfigDir) = Value;
        }
        else if (Argument == "--screenshot" || Argument == "--state" || Argument == "--input")
        {
            if (!NextValue(Value))
            {
                return std::nullopt;
            }
            // An empty path stands for an option that was not given, so an empty name would drop
            // the request silently and also pass the --headless check below.
            if (Value.empty())
            {
                Error = Format("{} needs a file name", Argument);
                return std::nullopt;
            }
            (Argument == "--screenshot" ? Options.ScreenshotFile
             : Argument == "--state"    ? Options.StateFile
                                        : Options.InputFile) = Value;
        }
        else if (Argument == "--exec")
        {
            if (!NextValue(Value))
            {
                return std::nullopt;
            }
            // Finds npos for an empty string as well as for one of blanks only. A command that
            // passes is stored with its blanks.
            if (Value.find_first_not_of(" \t") == std::string::npos)
            {
                Error = "--exec needs a console command";
                return std::nullopt;
            }
            Options.ExecCommands.push_back(Value);
        }
        else
        {
            Error = Format("unknown option '{}' (see --help)", Argument);
            return std::nullopt;
        }
    }
    if ((bFramesGiven || bStepGiven) && !Options.bHeadless)
    {
        Error = "--frames and --dt only apply with --headless";
        return std::nullopt;
    }
    if (!Options.bHeadless)
    {
        // The first file set in this order is the one reported, whatever the order on the command
        // line.
        for (const auto& [File, Name] :
             {std::pair{&Options.ScreenshotFile, "--screenshot"}, std::pair{&Options.StateFile, "--state"},
              std::pair{&Options.InputFile, "--input"}})
        {
            if (!File->empty())
            {
                Error = Format("{} only applies with --headless", Name);
                return std::nullopt;
            }
        }
    }
    // Also catches --screenshot-frame without --headless: with a file named, the loop above has
    // already refused it, and without one this does.
    if (!Options.ScreenshotFrames.empty() && Options.ScreenshotFile.empty())
    {
        Error = "--screenshot-frame needs --screenshot FILE to name the pictures";
        return std::nullopt;
    }
    // unique drops only neighbours that are equal, so the sort must come first: 12, 3, 12 becomes
    // 3, 12, 12 and then 3, 12. It also puts the highest frame at the back for the next check.
    std::sort(Options.ScreenshotFrames.begin(), Options.ScreenshotFrames.end());
    Options.ScreenshotFrames.erase(
        std::unique(Options.ScreenshotFrames.begin(), Options.ScreenshotFrames.end()),
        Options.ScreenshotFrames.end());
    // With the default of 60 frames, frame 60 passes and 61 is refused.
    if (!Options.ScreenshotFrames.empty() && Options.ScreenshotFrames.back() > Options.FrameCount)
    {
        Error = Format("--screenshot-frame {} is past the last frame of the run ({}; --frames sets it)",
                       Options.ScreenshotFrames.back(), Options.FrameCount);
        return std::nullopt;
    }
    return Options;
}

std::filesystem::path ScreenshotFileForFrame(const std::filesystem::path& ScreenshotFile, int Frame)
{
    std::filesystem::path File = ScreenshotFile;
    // Only the last part of the path changes, so the folder is kept. The stem ends at the last
    // dot: "out/run.v2.png" gives "out/run.v2-12.png" for frame 12, and "shot" gives "shot-12".
    File.replace_filename(
        Format("{}-{}{}", ScreenshotFile.stem().string(), Frame, ScreenshotFile.extension().string()));
    return File;
}

std::string LaunchUsage()
{
    // The defaults and limits in this text are written by hand, so a change to FLaunchOptions or
    // to a check above needs the same change here.
    return "Usage: pellmar [options]\n"
           "\n"
           "Plays Pellmar, a match-three game.\n"
           "\n"
           "Options:\n"
           "  --headless        run without a window, on a fixed time step\n"
           "  --frames N        with --headless: run N frames, then exit (default 60)\n"
           "  --dt S            with --headless: seconds per frame (default 1/60)\n"
           "  --size WxH        the viewport's size in pixels with --headless (default 1920x1080), the\n"
           "                    window's first size without (default: as it was left)\n"
           "  --screenshot FILE with --headless: save the last frame as a PNG image in FILE\n"
           "  --screenshot-frame N\n"
           "                    with --screenshot: save frame N (from 1) instead of the last, in FILE with\n"
           "                    -N before its extension (shot.png: shot-N.png); repeatable\n"
           "  --state FILE      with --headless: write the world's state as JSON at exit\n"
           "  --input FILE      with --headless: play the input events of FILE (docs/scripted-input.md)\n"
           "  --exec COMMAND    run a console command once play has started (repeatable)\n"
           "  --seed N          seed the random draws with N (0 to 4294967295) to play a run again;\n"
           "                    without it each launch takes a new seed from the clock\n"
           "  --content DIR     mount DIR as the game's content (default: the project's content/)\n"
           "  --config DIR      read the configuration from DIR (default: the project's config/)\n"
           "  -h, --help        show this help\n";
}
