#pragma once

#include "backend/SpareStrings.h"
#include "core/MathTypes.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A part of a texture in pixels; an empty size means the whole texture.
struct FTextureRegion
{
    int32 X = 0;
    int32 Y = 0;
    int32 Width = 0;
    int32 Height = 0;
};

// One textured (or, without a texture, solid) rectangle on screen. Coordinates are viewport pixels, x to
// the right and y downwards.
struct FDrawQuad
{
    // Into FFrameDescription::TextureFiles; INDEX_NONE for a rectangle of Tint alone.
    int32 Texture = INDEX_NONE;
    FTextureRegion Source;
    // The destination rectangle before rotation.
    FVector2D ScreenMin;
    FVector2D ScreenMax;
    // Clockwise, in degrees, about the rectangle's centre (tiles turned in the map editor). The flips
    // below apply to the texture before it is turned.
    float RotationDegrees = 0.f;
    bool bFlipHorizontal = false;
    bool bFlipVertical = false;
    // Multiplies the texture's colour and alpha.
    FLinearColor Tint = FLinearColor::White();
};

struct FDrawText
{
    std::string Text;
    // The top-left corner of the text.
    FVector2D Position;
    float PixelHeight = 16.f;
    FLinearColor Color = FLinearColor::White();
    // Which point of the text's box Position names, as fractions of its width and height: {0, 0} its
    // top-left corner, {0.5, 0.5} its centre. Only the backend knows how large a text comes out, so
    // centred and right-aligned texts are placed there.
    FVector2D Alignment{0.f, 0.f};
};

// One element of the widget layer: a quad or a text.
using FDrawElement = std::variant<FDrawQuad, FDrawText>;

// Everything one frame shows, already in drawing order: a backend draws the quads first to last, then
// the texts, over the clear colour, and then the widgets' elements first to last. Game code never draws; the
// engine builds this and a backend draws it.
//
// The engine builds every frame into the same description: Clear keeps the memory of the lists and of
// their strings, so that a frame like the last one allocates nothing.
struct FFrameDescription
{
    FIntPoint ViewportSize;
    FLinearColor ClearColor{0.f, 0.f, 0.f, 1.f};
    // The PNG files the quads draw, each once: a frame names a few textures many times.
    std::vector<std::string> TextureFiles;
    std::vector<FDrawQuad> Quads;
    std::vector<FDrawText> Texts;
    // Quads and texts interleaved, so that a widget drawn over another covers its texts as well.
    std::vector<FDrawElement> Widgets;

    // Empties every list for the next frame.
    void Clear();
    // The index in TextureFiles of a texture's file, added when the frame does not name it yet. File is
    // the texture's own, alive while the frame is built: textures are told apart by its address, which is
    // cheaper than comparing names for every tile.
    int32 TextureIndex(const std::filesystem::path& File);
    // The file that TextureIndex named the texture at Index from; null for a file named directly.
    const std::filesystem::path* GetTextureSource(int32 Index) const;
    // Append Draw to Texts or Widgets showing Text, whose characters go where an earlier frame's text was.
    void AddText(FDrawText Draw, std::string_view Text);
    // Draw's own text is not read: it is best left empty, since it is copied with the rest.
    void AddWidgetText(const FDrawText& Draw, std::string_view Text);

private:
    // The file each entry of TextureFiles was named from.
    std::vector<const std::filesystem::path*> TextureSources;
    size_t LastTexture = 0;
    FSpareStrings SpareFileNames;
    FSpareStrings SpareTexts;
};
