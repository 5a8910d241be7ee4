#pragma once

#include "backend/FrameDescription.h"
#include "sdl/SdlHandles.h"

#include <filesystem>
#include <unordered_map>

// Debian's fonts-dejavu-core puts it here.
inline const std::filesystem::path DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Draws texts with one TrueType font, opened once for each pixel size in use. Without the font file the
// texts are skipped, reported once, and the rest of the frame is drawn as usual.
class FSdlTextRenderer
{
public:
    FSdlTextRenderer(SDL_Renderer* Renderer, std::filesystem::path FontFile)
        : Renderer(Renderer), FontFile(std::move(FontFile))
    {
    }

    void Draw(const FDrawText& Text);

private:
    TTF_Font* FontFor(int PixelSize);

    SDL_Renderer* Renderer;
    std::filesystem::path FontFile;
    std::unordered_map<int, TSdlPtr<TTF_Font>> Fonts;
    bool bFontMissing = false;
};
