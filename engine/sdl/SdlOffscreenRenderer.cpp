/*
 * Renders frames into a surface in memory and writes that surface out as a PNG. Create builds a
 * chain of libraries, surface, renderer and drawer, in that order because each step needs the ones
 * before it. Draw then fills the surface and SavePng reads the same one, so a saved image shows
 * whatever has been drawn by then.
 */
#include "sdl/SdlOffscreenRenderer.h"

#include "core/Log.h"

#include <SDL_image.h>

namespace
{
// Larger images than this are no screenshot anybody asked for, only a way to exhaust memory.
constexpr int32 MaxSide = 16384;
} // namespace

std::unique_ptr<FSdlOffscreenRenderer> FSdlOffscreenRenderer::Create(FIntPoint Size,
                                                                     std::filesystem::path FontFile)
{
    if (Size.X < 1 || Size.Y < 1 || Size.X > MaxSide || Size.Y > MaxSide)
    {
        LogError("Sdl", "cannot draw a frame of {} x {} pixels offscreen (each side from 1 to {})", Size.X,
                 Size.Y, MaxSide);
        return nullptr;
    }
    std::unique_ptr<FSdlOffscreenRenderer> Offscreen(new FSdlOffscreenRenderer());
    Offscreen->Libraries = FSdlLibraries::Start(FSdlLibraries::EVideo::Offscreen);
    // Leaving early destroys the half-built object, and the members set so far release what they
    // hold.
    if (Offscreen->Libraries == nullptr)
    {
        return nullptr;
    }
    Offscreen->Surface.reset(SDL_CreateRGBSurfaceWithFormat(0, Size.X, Size.Y, 32, SDL_PIXELFORMAT_RGBA32));
    if (Offscreen->Surface != nullptr)
    {
        Offscreen->Renderer.reset(SDL_CreateSoftwareRenderer(Offscreen->Surface.get()));
    }
    // One test covers both steps: without a surface no renderer is attempted and the pointer stays
    // null.
    if (Offscreen->Renderer == nullptr)
    {
        LogError("Sdl", "no offscreen renderer of {} x {} pixels: {}", Size.X, Size.Y, SDL_GetError());
        return nullptr;
    }
    Offscreen->Drawer = std::make_unique<FSdlFrameDrawer>(Offscreen->Renderer.get(), std::move(FontFile));
    return Offscreen;
}

void FSdlOffscreenRenderer::Draw(const FFrameDescription& Frame)
{
    Drawer->Draw(Frame);
    // The renderer batches its commands; this runs them into the surface.
    SDL_RenderFlush(Renderer.get());
}

bool FSdlOffscreenRenderer::SavePng(const std::filesystem::path& File) const
{
    if (IMG_SavePNG(Surface.get(), File.c_str()) != 0)
    {
        LogError("Sdl", "could not write the image {}: {}", File.string(), IMG_GetError());
        return false;
    }
    return true;
}
