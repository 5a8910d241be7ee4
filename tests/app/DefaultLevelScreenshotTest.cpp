#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "runtime/Engine.h"
#include "sdl/SdlOffscreenRenderer.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace
{
SDL_Color PixelAt(SDL_Surface* Image, int X, int Y)
{
    SDL_Color Color{};
    const auto* Row = static_cast<const uint8*>(Image->pixels) + Y * Image->pitch;
    const uint32 Pixel = *reinterpret_cast<const uint32*>(Row + X * Image->format->BytesPerPixel);
    SDL_GetRGBA(Pixel, Image->format, &Color.r, &Color.g, &Color.b, &Color.a);
    return Color;
}

int Brightness(SDL_Color Color)
{
    return Color.r + Color.g + Color.b;
}
} // namespace

// What a player sees first: the background picture over the whole window and the board's cells drawn
// over it, centred, with a light rim around each cell and a figure inside it.
TEST(DefaultLevelScreenshot, ShowsTheBackgroundAndTheBoard)
{
    FLogCapture Log;
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    // One seed, so that the board holds the same figures every run: some kinds reach over the inside of
    // the cell that is tested below.
    FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f),
                   {Project / "content", Project / "config", 1});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    Engine.Tick();
    const FFrameDescription Frame = Engine.GetLastFrame();
    Engine.Stop();
    ASSERT_GE(Frame.Quads.size(), 2u) << "a background and the board's tiles";

    FTempFolder Folder;
    const std::filesystem::path File = Folder.Path() / "shot.png";
    {
        const std::unique_ptr<FSdlOffscreenRenderer> Renderer =
            FSdlOffscreenRenderer::Create(Frame.ViewportSize);
        ASSERT_NE(Renderer, nullptr);
        Renderer->Draw(Frame);
        ASSERT_TRUE(Renderer->SavePng(File));
    }
    ASSERT_EQ(SDL_Init(0), 0);
    SDL_Surface* Loaded = IMG_Load(File.string().c_str());
    ASSERT_NE(Loaded, nullptr);
    SDL_Surface* Image = SDL_ConvertSurfaceFormat(Loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(Loaded);
    ASSERT_EQ(Image->w, 1920);
    ASSERT_EQ(Image->h, 1080);

    // Not one colour: the background is a gradient, top darker than bottom differs in hue.
    const SDL_Color Top = PixelAt(Image, 20, 20);
    const SDL_Color Bottom = PixelAt(Image, 20, 1060);
    EXPECT_NE(Brightness(Top), 0) << "the background is drawn, not the clear colour";
    EXPECT_FALSE(Top.r == Bottom.r && Top.g == Bottom.g && Top.b == Bottom.b);
    // Cell (0, 0) spans pixels 448..576 across and 28..156 down; its light rim is at its left edge, and its
    // inside, below the figure's left side, is darker than the rim.
    int RimBrightness = 0;
    for (int X = 448; X < 458; ++X)
    {
        RimBrightness = std::max(RimBrightness, Brightness(PixelAt(Image, X, 120)));
    }
    EXPECT_GT(RimBrightness, Brightness(PixelAt(Image, 466, 120)) + 30) << "the cell's rim stands out";
    // Outside the board, left of it, there is no rim.
    EXPECT_LT(std::abs(Brightness(PixelAt(Image, 300, 90)) - Brightness(PixelAt(Image, 310, 90))), 20);
    SDL_FreeSurface(Image);
    SDL_Quit();
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}
