#pragma once

#include <memory>

// SDL's video subsystem with SDL_image and SDL_ttf, started together and shut down in reverse order, so
// that nothing SDL allocated outlives its user. One is alive at a time: SDL_Quit ends every subsystem.
class FSdlLibraries
{
public:
    enum class EVideo
    {
        // The platform's own display: a window can open.
        Display,
        // SDL's dummy video driver: drawing into memory needs no display, so it works on a server too.
        Offscreen,
    };

    // Null, after a message with SDL's reason, when a library does not start.
    static std::unique_ptr<FSdlLibraries> Start(EVideo Video);
    ~FSdlLibraries();
    FSdlLibraries(const FSdlLibraries&) = delete;
    FSdlLibraries& operator=(const FSdlLibraries&) = delete;

private:
    FSdlLibraries() = default;

    bool bSdl = false;
    bool bImage = false;
    bool bTtf = false;
};
