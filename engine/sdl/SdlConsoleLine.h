#pragma once

#include "backend/PlatformBackend.h"

#include <SDL.h>

#include <string>
#include <vector>

// The console line of the window: the backquote key opens it, typed text goes into it, Enter sends it to
// the game as a console command and Escape (or the backquote again) closes it. While it is open the keys
// belong to it, not to the game.
class FSdlConsoleLine
{
public:
    FSdlConsoleLine();

    // True when the console line used the event: it is then not the game's.
    bool HandleEvent(const SDL_Event& Event, std::vector<FPlatformEvent>& Events);
    bool IsOpen() const { return bOpen; }
    const std::string& GetLine() const { return Line; }
    // Shows the line being typed at the bottom of the frame.
    void AddToFrame(FFrameDescription& Frame) const;

private:
    void Open();
    void Close();

    bool bOpen = false;
    // SDL sends the backquote that opened the line as text as well.
    bool bSkipOpeningText = false;
    std::string Line;
};
