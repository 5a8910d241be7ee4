#pragma once

#include "sdl/SdlHandles.h"

#include <string>
#include <unordered_map>

// The textures of one renderer, loaded from their files on first use and kept by path for the renderer's
// life. A file that does not load is reported once and from then on drawn as nothing: a frame names the
// same file again every frame, and one message is enough.
class FSdlTextureCache
{
public:
    explicit FSdlTextureCache(SDL_Renderer* Renderer) : Renderer(Renderer) {}

    // Null when the file did not load.
    SDL_Texture* Find(const std::string& File);

private:
    SDL_Renderer* Renderer;
    std::unordered_map<std::string, TSdlPtr<SDL_Texture>> Textures;
};
