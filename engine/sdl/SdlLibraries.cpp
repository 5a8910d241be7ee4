#include "sdl/SdlLibraries.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string_view>

std::unique_ptr<FSdlLibraries> FSdlLibraries::Start(EVideo Video)
{
    if (Video == EVideo::Offscreen)
    {
        // Overrides an SDL_VIDEODRIVER from the environment: offscreen drawing must not need a display.
        // SDL_Quit clears the hint again.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    std::unique_ptr<FSdlLibraries> Libraries(new FSdlLibraries());
    Libraries->bSdl = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!Libraries->bSdl)
    {
        LogError("Sdl", "SDL video did not start: {}", SDL_GetError());
        return nullptr;
    }
    const std::string_view Driver = SDL_GetCurrentVideoDriver();
    if (Video == EVideo::Display && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
        (Driver == "offscreen" || Driver == "dummy"))
    {
        // Without a display SDL falls back to drivers that show nothing: a window there would play unseen.
        // Asking for one by name (SDL_VIDEODRIVER) still gets it.
        LogError("Sdl", "no display: SDL found only its '{}' video driver, which shows nothing", Driver);
        return nullptr;
    }
    Libraries->bImage = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!Libraries->bImage)
    {
        LogError("Sdl", "SDL_image cannot read PNG files: {}", IMG_GetError());
        return nullptr;
    }
    Libraries->bTtf = TTF_Init() == 0;
    if (!Libraries->bTtf)
    {
        LogError("Sdl", "SDL_ttf did not start: {}", TTF_GetError());
        return nullptr;
    }
    return Libraries;
}

FSdlLibraries::~FSdlLibraries()
{
    if (bTtf)
    {
        TTF_Quit();
    }
    if (bImage)
    {
        IMG_Quit();
    }
    if (bSdl)
    {
        SDL_Quit();
    }
}
