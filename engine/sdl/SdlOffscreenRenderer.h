#pragma once

#include "backend/FrameDescription.h"
#include "sdl/SdlFrameDrawer.h"
#include "sdl/SdlHandles.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlTextRenderer.h"

#include <filesystem>
#include <memory>

// Draws frames into memory with SDL's software renderer on its dummy video driver, and saves them as PNG.
// It needs no display, so screenshots of headless runs and the drawing tests work anywhere. Starts SDL
// itself: no window backend may be alive beside it.
class FSdlOffscreenRenderer
{
public:
    // Null, after a message, when SDL does not start or Size cannot be drawn.
    static std::unique_ptr<FSdlOffscreenRenderer> Create(FIntPoint Size,
                                                         std::filesystem::path FontFile = DefaultFontFile);

    void Draw(const FFrameDescription& Frame);
    // False, after a message naming the file, when it cannot be written.
    bool SavePng(const std::filesystem::path& File) const;

private:
    FSdlOffscreenRenderer() = default;

    // Freed in reverse: the drawer's textures, the renderer, its surface, then SDL itself.
    std::unique_ptr<FSdlLibraries> Libraries;
    TSdlPtr<SDL_Surface> Surface;
    TSdlPtr<SDL_Renderer> Renderer;
    std::unique_ptr<FSdlFrameDrawer> Drawer;
};
