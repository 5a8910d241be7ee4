#include "sdl/SdlTextRenderer.h"

#include "core/Log.h"
#include "sdl/SdlColor.h"

#include <cmath>

namespace
{
// Beyond this a text is larger than any window and would only cost memory.
constexpr float MaxPixelSize = 1024.f;
} // namespace

TTF_Font* FSdlTextRenderer::FontFor(int PixelSize)
{
    const auto Found = Fonts.find(PixelSize);
    if (Found != Fonts.end())
    {
        return Found->second.get();
    }
    // SDL_ttf sizes are points at 72 dots per inch: one point is one pixel.
    TSdlPtr<TTF_Font> Font(TTF_OpenFont(FontFile.c_str(), PixelSize));
    if (Font == nullptr)
    {
        LogWarning("Sdl", "font {} did not open ({}); texts are not drawn", FontFile.string(),
                   TTF_GetError());
        bFontMissing = true;
        return nullptr;
    }
    return Fonts.emplace(PixelSize, std::move(Font)).first->second.get();
}

void FSdlTextRenderer::Draw(const FDrawText& Text)
{
    if (bFontMissing || Text.Text.empty() || !(Text.PixelHeight >= 1.f) || !std::isfinite(Text.Position.X) ||
        !std::isfinite(Text.Position.Y))
    {
        return;
    }
    TTF_Font* Font = FontFor(static_cast<int>(std::lround(std::fmin(Text.PixelHeight, MaxPixelSize))));
    if (Font == nullptr)
    {
        return;
    }
    // Drawn white and tinted like a texture, so that colour and alpha work as they do for quads. A width
    // of 0 breaks lines at newlines only.
    TSdlPtr<SDL_Surface> Surface(
        TTF_RenderUTF8_Blended_Wrapped(Font, Text.Text.c_str(), {255, 255, 255, 255}, 0));
    if (Surface == nullptr)
    {
        LogVerbose("Sdl", "text '{}' was not drawn: {}", Text.Text, TTF_GetError());
        return;
    }
    TSdlPtr<SDL_Texture> Texture(SDL_CreateTextureFromSurface(Renderer, Surface.get()));
    if (Texture == nullptr)
    {
        LogVerbose("Sdl", "text '{}' was not drawn: {}", Text.Text, SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(Texture.get(), SDL_BLENDMODE_BLEND);
    SetTextureTint(Texture.get(), Text.Color);
    const float Width = static_cast<float>(Surface->w);
    const float Height = static_cast<float>(Surface->h);
    const SDL_FRect Destination{Text.Position.X - Width * Text.Alignment.X,
                                Text.Position.Y - Height * Text.Alignment.Y, Width, Height};
    SDL_RenderCopyF(Renderer, Texture.get(), nullptr, &Destination);
}
