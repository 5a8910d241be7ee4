/*
 * Looks a texture up by its path string and, on a miss, loads it and sets how it scales and
 * blends.
 */
#include "sdl/SdlTextureCache.h"

#include "core/Log.h"

#include <SDL_image.h>

SDL_Texture* FSdlTextureCache::Find(const std::string& File)
{
    const auto Found = Textures.find(File);
    if (Found != Textures.end())
    {
        return Found->second.get();
    }
    TSdlPtr<SDL_Texture> Texture(IMG_LoadTexture(Renderer, File.c_str()));
    if (Texture == nullptr)
    {
        LogWarning("Sdl", "texture {} did not load ({}); it is not drawn", File, IMG_GetError());
    }
    else
    {
        // Sprites are scaled to the window; linear filtering keeps their edges smooth.
        SDL_SetTextureScaleMode(Texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(Texture.get(), SDL_BLENDMODE_BLEND);
    }
    // A failed load is stored as a null entry, so the next lookup finds it and does not try the
    // disk again.
    return Textures.emplace(File, std::move(Texture)).first->second.get();
}
