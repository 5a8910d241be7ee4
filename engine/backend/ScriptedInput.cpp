/*
 * Turns a text script into events ordered by frame. LoadScriptedInput reads a bounded amount of a
 * regular file and hands the text to ParseScriptedInput, which splits each line into words, reads
 * the frame itself and leaves the rest to ParseEvent. The first bad line ends the parse and no
 * events are returned; its message gains the line number on the way out, and the file name too
 * when it came from a file.
 */
#include "backend/ScriptedInput.h"

#include "core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace
{
using EKind = FPlatformEvent::EKind;

// A script is text, one event a line: far more than a person or a tool writes, yet small to hold.
constexpr size_t MaxScriptBytes = size_t(16) << 20;

// The whole word must be the number: for "12x" the conversion stops at the x, short of End, and
// the word is refused. An empty word, a leading plus and a value beyond int32 are refused as well.
bool ParseNumber(const std::string& Text, int32& Value)
{
    const char* End = Text.data() + Text.size();
    const auto [Stop, Failure] = std::from_chars(Text.data(), End, Value);
    return Failure == std::errc() && Stop == End;
}

bool ParseNumber(const std::string& Text, float& Value)
{
    const char* End = Text.data() + Text.size();
    const auto [Stop, Failure] = std::from_chars(Text.data(), End, Value);
    // from_chars also reads "inf" and "nan", which would pass every later step as a coordinate, so
    // they are refused here.
    return Failure == std::errc() && Stop == End && std::isfinite(Value);
}

// Reads the words of one line after its frame into Event; false with Error set for a bad one.
bool ParseEvent(const std::vector<std::string>& Words, FPlatformEvent& Event, std::string& Error)
{
    // The caller has made sure that there are at least two words.
    const std::string& Kind = Words[1];
    // Reads X from word First and Y from the word after it without checking that they exist, so
    // each branch checks the word count before calling it.
    auto Position = [&](size_t First)
    {
        if (!ParseNumber(Words[First], Event.Position.X) || !ParseNumber(Words[First + 1], Event.Position.Y))
        {
            Error = Format("'{} {}' is not a position in pixels", Words[First], Words[First + 1]);
            return false;
        }
        return true;
    };
    // Count includes the frame and the kind: "10 key Enter down" is four words.
    auto Expect = [&](size_t Count, const char* Usage)
    {
        if (Words.size() != Count)
        {
            Error = Format("{} takes: {}", Kind, Usage);
            return false;
        }
        return true;
    };
    if (Kind == "mousemove" || Kind == "mousedown" || Kind == "mouseup" || Kind == "doubleclick")
    {
        if (Words.size() != 4 && Words.size() != 5)
        {
            Error = Format("{} takes: X Y [left|right|middle]", Kind);
            return false;
        }
        // A double click is a PointerDown too, told apart only by its flag. It brings no PointerUp
        // with it; a script that needs one has to add a mouseup line.
        Event.Kind = Kind == "mousemove" ? EKind::PointerMove
                     : Kind == "mouseup" ? EKind::PointerUp
                                         : EKind::PointerDown;
        Event.bDoubleClick = Kind == "doubleclick";
        // Without a fifth word the button stays at the event's default, Left.
        if (Words.size() == 5)
        {
            const std::string& Button = Words[4];
            if (Button != "left" && Button != "right" && Button != "middle")
            {
                Error = Format("'{}' is not a mouse button (left, right or middle)", Button);
                return false;
            }
            Event.Button = Button == "left"    ? FPlatformEvent::EPointerButton::Left
                           : Button == "right" ? FPlatformEvent::EPointerButton::Right
                                               : FPlatformEvent::EPointerButton::Middle;
        }
        // Words 0 and 1 are the frame and the kind, so the position starts at 2.
        return Position(2);
    }
    if (Kind == "key" || Kind == "button")
    {
        if (!Expect(4, "NAME down|up|repeat"))
        {
            return false;
        }
        const std::string& Action = Words[3];
        if (Action != "down" && Action != "up" && Action != "repeat")
        {
            Error = Format("'{}' is not down, up or repeat", Action);
            return false;
        }
        // A repeat is a KeyDown with bRepeat set, so code that looks at the kind alone sees
        // another press.
        Event.Kind = Action == "up" ? EKind::KeyUp : EKind::KeyDown;
        Event.bRepeat = Action == "repeat";
        // Keys and gamepad buttons share the same two kinds of event; this flag is what separates
        // them.
        Event.bGamepad = Kind == "button";
        Event.Key = Words[2];
        return true;
    }
    if (Kind == "axis")
    {
        if (!Expect(4, "NAME VALUE"))
        {
            return false;
        }
        Event.Kind = EKind::GamepadAxis;
        Event.Key = Words[2];
        Event.bGamepad = true;
        // Both ends are allowed: 1 and -1 pass, 1.01 does not.
        if (!ParseNumber(Words[3], Event.AxisValue) || std::fabs(Event.AxisValue) > 1.f)
        {
            Error = Format("'{}' is not an axis value from -1 to 1", Words[3]);
            return false;
        }
        return true;
    }
    if (Kind == "touch")
    {
        if (!Expect(6, "FINGER begin|move|end X Y"))
        {
            return false;
        }
        if (!ParseNumber(Words[2], Event.Finger) || Event.Finger < 0)
        {
            Error = Format("'{}' is not a finger number", Words[2]);
            return false;
        }
        const std::string& Phase = Words[3];
        if (Phase != "begin" && Phase != "move" && Phase != "end")
        {
            Error = Format("'{}' is not begin, move or end", Phase);
            return false;
        }
        Event.Kind = Phase == "begin"  ? EKind::TouchBegin
                     : Phase == "move" ? EKind::TouchMove
                                       : EKind::TouchEnd;
        // The finger and the phase take words 2 and 3, which moves the position to 4 and 5.
        return Position(4);
    }
    if (Kind == "quit")
    {
        Event.Kind = EKind::Quit;
        return Expect(2, "no arguments");
    }
    Error = Format(
        "unknown kind '{}' (mousemove, mousedown, mouseup, doubleclick, key, button, axis, touch, quit)",
        Kind);
    return false;
}
} // namespace

std::optional<std::vector<FScriptedEvent>> ParseScriptedInput(std::string_view Text, std::string& Error)
{
    std::vector<FScriptedEvent> Events;
    std::istringstream Lines{std::string(Text)};
    std::string Line;
    // Skipped lines are counted too, so the number in a message matches the one an editor shows.
    for (int32 LineNumber = 1; std::getline(Lines, Line); ++LineNumber)
    {
        std::istringstream In(Line);
        std::vector<std::string> Words;
        // Splitting at whitespace also drops the carriage return that a file with Windows line
        // ends leaves on each line, as the file is read in binary.
        for (std::string Word; In >> Word;)
        {
            Words.push_back(Word);
        }
        // A '#' opens a comment only at the first word. After an event it is read as one more
        // argument, and "5 quit # done" is refused for its word count.
        if (Words.empty() || Words[0].starts_with('#'))
        {
            continue;
        }
        FScriptedEvent Scripted;
        std::string Fault;
        if (!ParseNumber(Words[0], Scripted.Frame) || Scripted.Frame < 0)
        {
            Fault = Format("'{}' is not a frame number", Words[0]);
        }
        else if (Words.size() < 2)
        {
            Fault = "the line names no kind of event";
        }
        else
        {
            // The result can be ignored because each failure in ParseEvent leaves a message, and a
            // message in Fault is what rejects the line.
            ParseEvent(Words, Scripted.Event, Fault);
        }
        if (!Fault.empty())
        {
            Error = Format("line {} '{}': {}", LineNumber, Line, Fault);
            return std::nullopt;
        }
        Events.push_back(std::move(Scripted));
    }
    // The headless backend delivers from the front of its schedule, so a later frame must not come
    // first. The sort is stable to keep a press ahead of its release when both fall in one frame.
    std::ranges::stable_sort(Events, {}, &FScriptedEvent::Frame);
    return Events;
}

std::optional<std::vector<FScriptedEvent>> LoadScriptedInput(const std::filesystem::path& File,
                                                             std::string& Error)
{
    // A folder opens as a stream that reads nothing, and a device such as /dev/zero never ends: neither
    // is a script, so only regular files are read.
    std::error_code Failure;
    // With an error code the call does not throw. A missing file passes the test below and is
    // reported when opening it fails.
    const std::filesystem::file_status Status = std::filesystem::status(File, Failure);
    if (std::filesystem::exists(Status) && !std::filesystem::is_regular_file(Status))
    {
        Error = Format("the input script {} is not a regular file", File.string());
        return std::nullopt;
    }
    std::ifstream In(File, std::ios::binary);
    if (!In)
    {
        Error = Format("cannot read the input script {}", File.string());
        return std::nullopt;
    }
    // The bound holds for what is read, not for the size the file claims, which may change as it is read:
    // one byte beyond the bound is enough to refuse.
    std::string Text;
    char Chunk[64 * 1024];
    while (Text.size() <= MaxScriptBytes)
    {
        // At the bound the request shrinks to the one extra byte: after 256 full chunks of 64 KiB
        // the text holds exactly 16 MiB, and Wanted is 1.
        const auto Wanted =
            static_cast<std::streamsize>(std::min(sizeof(Chunk), MaxScriptBytes + 1 - Text.size()));
        // The last chunk is usually short, which puts the stream in a failed state although bytes
        // arrived. The count is tested instead of the stream, or the end of the script would be
        // lost.
        if (In.read(Chunk, Wanted).gcount() == 0)
        {
            break;
        }
        Text.append(Chunk, static_cast<size_t>(In.gcount()));
    }
    if (Text.size() > MaxScriptBytes)
    {
        Error = Format("the input script {} is larger than {} MiB", File.string(), MaxScriptBytes >> 20);
        return std::nullopt;
    }
    // Reaching the end of the file sets the end and fail bits but not this one, which marks a real
    // read error. Without the test, a script cut short by such an error could parse as a complete
    // one.
    if (In.bad())
    {
        Error = Format("cannot read the input script {}", File.string());
        return std::nullopt;
    }
    std::optional<std::vector<FScriptedEvent>> Events = ParseScriptedInput(Text, Error);
    if (!Events)
    {
        Error = Format("{} {}", File.string(), Error);
    }
    return Events;
}
