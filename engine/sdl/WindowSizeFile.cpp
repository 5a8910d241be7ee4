/*
 * Keeps a window size in an ini file, with one function to choose the path, one to load and one to
 * save. Loading hands the stream to a parser that returns either the text of a fault or nothing
 * and a filled size; the caller adds the path and logs it. Saving writes the two keys that the
 * parser requires, first to a neighbouring file that then takes the place of the real one.
 */
#include "sdl/WindowSizeFile.h"

#include "core/Log.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace
{
// Sides outside this are no window anyone left on purpose.
constexpr int32 MinSide = 64;
constexpr int32 MaxSide = 16384;

std::string_view Trim(std::string_view Text)
{
    // The carriage return is in the set because getline removes only the newline, so files with
    // Windows line ends parse too.
    const size_t First = Text.find_first_not_of(" \t\r");
    if (First == std::string_view::npos)
    {
        return {};
    }
    // A character to keep exists here, so the second search cannot fail: for two spaces, "ab" and
    // a space, the first is at 2 and the last at 3, a length of 2.
    return Text.substr(First, Text.find_last_not_of(" \t\r") - First + 1);
}

std::optional<int32> ParseSide(std::string_view Text)
{
    int32 Value = 0;
    const auto [Stop, Failure] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // The parse must reach the end of the text: "1280px" yields 1280 but stops early and is
    // refused. An empty text, a leading plus and a number too big for int32 fail as well.
    if (Failure != std::errc() || Stop != Text.data() + Text.size() || Value < MinSide || Value > MaxSide)
    {
        return std::nullopt;
    }
    return Value;
}

// Why the text is no window size, or nothing when it is one.
std::optional<std::string> Read(std::istream& Stream, FIntPoint& Size)
{
    std::optional<int32> Width;
    std::optional<int32> Height;
    bool bInWindow = false;
    std::string Line;
    for (int LineNumber = 1; std::getline(Stream, Line); ++LineNumber)
    {
        // This view and those cut from it point into Line, so they hold only until the next
        // getline.
        const std::string_view Text = Trim(Line);
        if (Text.empty() || Text.front() == ';' || Text.front() == '#')
        {
            continue;
        }
        if (Text.front() == '[' && Text.back() == ']')
        {
            // Another section turns this off again, so its keys are skipped, as are keys before
            // the first header.
            bInWindow = Text == "[Window]";
            continue;
        }
        const size_t Equals = Text.find('=');
        if (Equals == std::string_view::npos)
        {
            return Format("line {} is neither a [section] nor a key=value line", LineNumber);
        }
        const std::string_view Key = Trim(Text.substr(0, Equals));
        if (!bInWindow || (Key != "Width" && Key != "Height"))
        {
            continue;
        }
        const std::string_view Value = Trim(Text.substr(Equals + 1));
        // A repeated key overwrites the earlier value, so the last one counts, but a bad value
        // ends the parse at once.
        std::optional<int32>& Side = Key == "Width" ? Width : Height;
        Side = ParseSide(Value);
        if (!Side)
        {
            return Format("line {}: {} needs a whole number from {} to {}, not '{}'", LineNumber, Key,
                          MinSide, MaxSide, Value);
        }
    }
    if (!Width || !Height)
    {
        return std::string("[Window] needs both Width and Height");
    }
    // Size is written only here, so a fault leaves the caller's value untouched.
    Size = {*Width, *Height};
    return std::nullopt;
}
} // namespace

std::filesystem::path DefaultWindowSizeFile()
{
    const char* ConfigHome = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path Root;
    // The base-directory convention says a relative value is to be ignored.
    if (ConfigHome != nullptr && std::filesystem::path(ConfigHome).is_absolute())
    {
        Root = ConfigHome;
    }
    else if (const char* Home = std::getenv("HOME"); Home != nullptr && *Home != '\0')
    {
        Root = std::filesystem::path(Home) / ".config";
    }
    else
    {
        return {};
    }
    return Root / "pellmar" / "window.ini";
}

std::optional<FIntPoint> LoadWindowSize(const std::filesystem::path& File)
{
    std::error_code Error;
    // With an error code instead of an exception, a check that itself fails also returns false and
    // is treated as no file.
    if (!std::filesystem::exists(File, Error))
    {
        return std::nullopt;
    }
    std::ifstream Stream(File);
    if (!Stream)
    {
        LogWarning("Sdl", "window size file {} cannot be read; the window opens at its default size",
                   File.string());
        return std::nullopt;
    }
    FIntPoint Size;
    if (const std::optional<std::string> Fault = Read(Stream, Size))
    {
        LogWarning("Sdl", "window size file {} is damaged ({}); the window opens at its default size",
                   File.string(), *Fault);
        return std::nullopt;
    }
    return Size;
}

bool SaveWindowSize(const std::filesystem::path& File, FIntPoint Size)
{
    std::error_code Error;
    // The error is not examined: if the folder is still absent, opening the temporary file fails
    // and that is reported.
    std::filesystem::create_directories(File.parent_path(), Error);
    std::filesystem::path Temporary = File;
    Temporary += ".tmp";
    {
        std::ofstream Stream(Temporary, std::ios::trunc);
        Stream << "[Window]\nWidth=" << Size.X << "\nHeight=" << Size.Y << "\n";
        Stream.close();
        // Tested after the close, because buffered data may reach the disk only then. A failed
        // open also shows up here, as stream errors stick.
        if (!Stream)
        {
            LogWarning("Sdl", "could not write the window size to {}", Temporary.string());
            std::filesystem::remove(Temporary, Error);
            return false;
        }
    }
    std::filesystem::rename(Temporary, File, Error);
    if (Error)
    {
        LogWarning("Sdl", "could not write the window size to {}: {}", File.string(), Error.message());
        // The message is logged first because this call overwrites Error.
        std::filesystem::remove(Temporary, Error);
        return false;
    }
    return true;
}
