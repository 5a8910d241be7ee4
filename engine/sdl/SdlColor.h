#pragma once

#include "core/MathTypes.h"

#include <SDL.h>

// Colours of a frame description are display values from 0 to 1, taken as they are (no gamma curve), so
// that a tint of 0.5 halves a texture's brightness as it looks on screen.
inline Uint8 ToColorByte(float Value)
{
    // Written so that NaN lands on 0.
    if (!(Value > 0.f))
    {
        return 0;
    }
    return Value >= 1.f ? 255 : static_cast<Uint8>(Value * 255.f + 0.5f);
}

// Tints a texture for the next copy: colour and alpha modulation.
inline void SetTextureTint(SDL_Texture* Texture, const FLinearColor& Tint)
{
    SDL_SetTextureColorMod(Texture, ToColorByte(Tint.R), ToColorByte(Tint.G), ToColorByte(Tint.B));
    SDL_SetTextureAlphaMod(Texture, ToColorByte(Tint.A));
}
