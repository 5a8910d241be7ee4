/*
 * Draws a frame back to front: the clear colour, all quads, all texts, then the widgets. Textured
 * and solid quads share one path in DrawQuad, where a solid one uses the white texel in place of a
 * cached texture. A quad that cannot be drawn is skipped and the rest of the frame goes on.
 */
#include "sdl/SdlFrameDrawer.h"

#include "core/Log.h"
#include "sdl/SdlColor.h"

#include <cmath>

namespace
{
TSdlPtr<SDL_Texture> MakeWhiteTexel(SDL_Renderer* Renderer)
{
    TSdlPtr<SDL_Texture> Texture(
        SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    // All four bytes are equal, so the byte order of the machine does not matter. With one pixel
    // in the row, its size is also the pitch.
    const Uint32 WhitePixel = 0xffffffff;
    if (Texture == nullptr || SDL_UpdateTexture(Texture.get(), nullptr, &WhitePixel, sizeof(WhitePixel)) != 0)
    {
        LogError("Sdl", "no texture for solid rectangles ({}); they are not drawn", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(Texture.get(), SDL_BLENDMODE_BLEND);
    return Texture;
}

bool IsFinite(const FVector2D& Point)
{
    return std::isfinite(Point.X) && std::isfinite(Point.Y);
}
} // namespace

FSdlFrameDrawer::FSdlFrameDrawer(SDL_Renderer* InRenderer, std::filesystem::path FontFile)
    : Renderer(InRenderer), Textures(InRenderer), Texts(InRenderer, std::move(FontFile)),
      White(MakeWhiteTexel(InRenderer))
{
}

void FSdlFrameDrawer::Draw(const FFrameDescription& Frame)
{
    const FLinearColor& Clear = Frame.ClearColor;
    SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(Renderer, ToColorByte(Clear.R), ToColorByte(Clear.G), ToColorByte(Clear.B),
                           ToColorByte(Clear.A));
    SDL_RenderClear(Renderer);
    for (const FDrawQuad& Quad : Frame.Quads)
    {
        DrawQuad(Frame, Quad);
    }
    for (const FDrawText& Text : Frame.Texts)
    {
        Texts.Draw(Text);
    }
    // Widgets mix quads and texts in one list and keep its order, so a later quad can cover an
    // earlier text.
    for (const FDrawElement& Element : Frame.Widgets)
    {
        if (const auto* Quad = std::get_if<FDrawQuad>(&Element))
        {
            DrawQuad(Frame, *Quad);
        }
        else
        {
            // FDrawElement may hold only these two types: with a third, std::get would throw here.
            Texts.Draw(std::get<FDrawText>(Element));
        }
    }
}

void FSdlFrameDrawer::DrawQuad(const FFrameDescription& Frame, const FDrawQuad& Quad)
{
    // INDEX_NONE means solid. With three texture files 0 to 2 are known, and other indices give a
    // null texture, which is skipped below.
    const bool bSolid = Quad.Texture == INDEX_NONE;
    const bool bKnown = Quad.Texture >= 0 && Quad.Texture < static_cast<int32>(Frame.TextureFiles.size());
    SDL_Texture* Texture = bSolid   ? White.get()
                           : bKnown ? Textures.Find(Frame.TextureFiles[Quad.Texture])
                                    : nullptr;
    const SDL_FRect Destination{Quad.ScreenMin.X, Quad.ScreenMin.Y, Quad.ScreenMax.X - Quad.ScreenMin.X,
                                Quad.ScreenMax.Y - Quad.ScreenMin.Y};
    // Sizes are tested as not greater than 0, so quads that are empty or have swapped corners are
    // dropped; mirroring is done by the flip flags alone.
    if (Texture == nullptr || !IsFinite(Quad.ScreenMin) || !IsFinite(Quad.ScreenMax) ||
        !std::isfinite(Quad.RotationDegrees) || !(Destination.w > 0.f) || !(Destination.h > 0.f))
    {
        return;
    }
    const FTextureRegion& Region = Quad.Source;
    const SDL_Rect Source{Region.X, Region.Y, Region.Width, Region.Height};
    // A region without width or height stands for the whole texture. Solid quads ignore theirs, as
    // the texel is only 1 x 1.
    const bool bWholeTexture = bSolid || Region.Width <= 0 || Region.Height <= 0;
    const int Flip =
        (Quad.bFlipHorizontal ? SDL_FLIP_HORIZONTAL : 0) | (Quad.bFlipVertical ? SDL_FLIP_VERTICAL : 0);
    // The tint stays on the texture, and solid quads share one, so without this a quad would take
    // the colour of the one before.
    SetTextureTint(Texture, Quad.Tint);
    // A null centre turns the quad about its own centre.
    SDL_RenderCopyExF(Renderer, Texture, bWholeTexture ? nullptr : &Source, &Destination,
                      Quad.RotationDegrees, nullptr, static_cast<SDL_RendererFlip>(Flip));
}
