/*
 * Collects typed text into a command while the line is open. Closed, HandleEvent takes only the
 * backquote; open, it takes text and all key presses and releases, and leaves other events, such
 * as the mouse, to the caller. Open and Close change the flag, the text and SDL's text input
 * together, so each opening starts with an empty line.
 */
#include "sdl/SdlConsoleLine.h"

namespace
{
constexpr float LineHeight = 20.f;
}

FSdlConsoleLine::FSdlConsoleLine()
{
    // Text input is only wanted while the line is open (it brings up on-screen keyboards).
    SDL_StopTextInput();
}

void FSdlConsoleLine::Open()
{
    bOpen = true;
    bSkipOpeningText = true;
    Line.clear();
    SDL_StartTextInput();
}

void FSdlConsoleLine::Close()
{
    bOpen = false;
    Line.clear();
    SDL_StopTextInput();
}

bool FSdlConsoleLine::HandleEvent(const SDL_Event& Event, std::vector<FPlatformEvent>& Events)
{
    if (Event.type == SDL_KEYDOWN && Event.key.keysym.sym == SDLK_BACKQUOTE && !bOpen)
    {
        // Repeats of a held backquote do not open a closed line, but they are still kept from the
        // game.
        if (Event.key.repeat == 0)
        {
            Open();
        }
        return true;
    }
    if (!bOpen)
    {
        return false;
    }
    if (Event.type == SDL_TEXTINPUT)
    {
        std::string Typed = Event.text.text;
        // Only the first text after opening is tested, and it is dropped only if it is the
        // backquote itself.
        if (bSkipOpeningText && Typed == "`")
        {
            Typed.clear();
        }
        bSkipOpeningText = false;
        Line += Typed;
        return true;
    }
    if (Event.type == SDL_KEYUP)
    {
        return true;
    }
    if (Event.type != SDL_KEYDOWN)
    {
        return false;
    }
    switch (Event.key.keysym.sym)
    {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // An empty or blank line closes without a command; other text is sent with its spaces
        // kept.
        if (Line.find_first_not_of(' ') != std::string::npos)
        {
            FPlatformEvent Command;
            Command.Kind = FPlatformEvent::EKind::ConsoleCommand;
            Command.Text = Line;
            Events.push_back(Command);
        }
        Close();
        break;
    case SDLK_ESCAPE:
    case SDLK_BACKQUOTE:
        Close();
        break;
    case SDLK_BACKSPACE:
        // One character: the last UTF-8 lead byte and what follows it.
        while (!Line.empty() && (static_cast<unsigned char>(Line.back()) & 0xC0) == 0x80)
        {
            Line.pop_back();
        }
        // For an é, bytes C3 A9, the loop removed A9 and this removes C3.
        if (!Line.empty())
        {
            Line.pop_back();
        }
        break;
    default:
        break;
    }
    return true;
}

void FSdlConsoleLine::AddToFrame(FFrameDescription& Frame) const
{
    FDrawText Text;
    Text.Text = "> " + Line + "_";
    Text.PixelHeight = LineHeight;
    Text.Position = {8.f, static_cast<float>(Frame.ViewportSize.Y) - LineHeight - 8.f};
    Frame.Texts.push_back(std::move(Text));
}
