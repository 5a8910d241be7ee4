#pragma once

#include "backend/FrameDescription.h"
#include "sdl/SdlHandles.h"
#include "sdl/SdlTextRenderer.h"
#include "sdl/SdlTextureCache.h"

#include <filesystem>

// Draws frame descriptions with one SDL renderer. The window and the offscreen renderer both draw through
// this, so a screenshot shows exactly what the window shows.
class FSdlFrameDrawer
{
public:
    FSdlFrameDrawer(SDL_Renderer* Renderer, std::filesystem::path FontFile);

    // Clears to the frame's colour, then draws its quads and texts in order. Presenting is the caller's.
    void Draw(const FFrameDescription& Frame);

private:
    void DrawQuad(const FFrameDescription& Frame, const FDrawQuad& Quad);

    SDL_Renderer* Renderer;
    FSdlTextureCache Textures;
    FSdlTextRenderer Texts;
    // Solid quads are this one white texel, tinted: rotation and flips then apply to them exactly as to
    // textured quads.
    TSdlPtr<SDL_Texture> White;
};
