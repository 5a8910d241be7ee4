/*
 * Draws frames with FSdlOffscreenRenderer, saves them as PNG and checks single pixels of the image
 * read back. The fixture holds a 200 × 100 renderer and a frame cleared to gray; its tests add
 * quads and texts to that frame, and DrawAndReadBack then draws, saves and loads it. Quads name
 * their texture by an index into the frame's TextureFiles, which the Quad helper fills. The tests
 * outside the fixture make their own renderers, for a missing font, an empty size and a path that
 * cannot be written.
 */
#include "core/Log.h"
#include "sdl/SdlOffscreenRenderer.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr FLinearColor Gray{0.2f, 0.2f, 0.2f, 1.f};
constexpr FColor Red{255, 0, 0, 255};
constexpr FColor Blue{0, 0, 255, 255};
// Gray as it should appear in the image: 0.2 × 255 = 51, with no gamma curve in between.
constexpr FColor GrayByte{51, 51, 51, 255};

std::string Describe(const FColor& Color)
{
    return Format("({} {} {} {})", int(Color.R), int(Color.G), int(Color.B), int(Color.A));
}

// Each channel, alpha included, may differ by the tolerance on its own; the default of 3 absorbs
// rounding in tints and blends.
bool IsNear(const FColor& Actual, const FColor& Expected, int Tolerance = 3)
{
    auto Near = [Tolerance](Uint8 A, Uint8 B) { return std::abs(int(A) - int(B)) <= Tolerance; };
    return Near(Actual.R, Expected.R) && Near(Actual.G, Expected.G) && Near(Actual.B, Expected.B) &&
           Near(Actual.A, Expected.A);
}

// A record counts once however often it holds the text. The tests need the number, since Contains
// cannot tell one report from one per frame.
int CountRecords(const FLogCapture& Log, std::string_view Text)
{
    return static_cast<int>(std::count_if(Log.GetRecords().begin(), Log.GetRecords().end(),
                                          [&](const FLogRecord& Record)
                                          { return Record.Message.find(Text) != std::string::npos; }));
}

// A quad of the texture in File (none when empty), its file named in the frame.
FDrawQuad Quad(FFrameDescription& Frame, const std::string& File, FVector2D Min, FVector2D Max)
{
    FDrawQuad Result;
    if (!File.empty())
    {
        // Taken before the push, so it is the index of the new entry: 0 for the first file. A file
        // used by several quads gets an entry for each of them.
        Result.Texture = static_cast<int32>(Frame.TextureFiles.size());
        Frame.TextureFiles.push_back(File);
    }
    Result.ScreenMin = Min;
    Result.ScreenMax = Max;
    return Result;
}

// The saved image read back as SDL reads any PNG, so the test sees what a viewer of the file sees.
class FSavedImage
{
public:
    explicit FSavedImage(const std::filesystem::path& File)
    {
        TSdlPtr<SDL_Surface> Loaded(IMG_Load(File.c_str()));
        // A file that cannot be loaded leaves Pixels null, which IsLoaded reports.
        if (Loaded != nullptr)
        {
            // RGBA32 means the bytes R, G, B, A in memory order on any machine, which At relies on
            // whatever format the file has.
            Pixels.reset(SDL_ConvertSurfaceFormat(Loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
    }

    bool IsLoaded() const { return Pixels != nullptr; }
    // Size and At need a loaded image, so tests assert IsLoaded first. At does not check its
    // coordinates either.
    FIntPoint Size() const { return {Pixels->w, Pixels->h}; }
    FColor At(int X, int Y) const
    {
        // Rows lie pitch bytes apart, which can be more than 4 × width, so the row offset must not
        // be computed from the width.
        const Uint8* Pixel = static_cast<const Uint8*>(Pixels->pixels) + Y * Pixels->pitch + X * 4;
        return {Pixel[0], Pixel[1], Pixel[2], Pixel[3]};
    }

private:
    TSdlPtr<SDL_Surface> Pixels;
};

class FOffscreenRendererTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Renderer = FSdlOffscreenRenderer::Create({200, 100});
        ASSERT_NE(Renderer, nullptr);
        // The same size as the image, so screen positions in the frame are pixel positions in the
        // PNG.
        Frame.ViewportSize = {200, 100};
        Frame.ClearColor = Gray;
    }

    // An 8 × 8 texture, red on its left half and blue on its right: which half lands where shows flips,
    // turns and source regions.
    std::string WriteHalvesTexture() const
    {
        TSdlPtr<SDL_Surface> Surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
        const SDL_Rect Left{0, 0, 4, 8};
        const SDL_Rect Right{4, 0, 4, 8};
        SDL_FillRect(Surface.get(), &Left, SDL_MapRGBA(Surface->format, 255, 0, 0, 255));
        SDL_FillRect(Surface.get(), &Right, SDL_MapRGBA(Surface->format, 0, 0, 255, 255));
        const std::filesystem::path File = Folder.Path() / "halves.png";
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used
        // in a function that returns one.
        EXPECT_EQ(IMG_SavePNG(Surface.get(), File.c_str()), 0) << IMG_GetError();
        return File.string();
    }

    FSavedImage DrawAndReadBack()
    {
        Renderer->Draw(Frame);
        const std::filesystem::path File = Folder.Path() / "frame.png";
        EXPECT_TRUE(Renderer->SavePng(File));
        return FSavedImage(File);
    }

    FTempFolder Folder;
    std::unique_ptr<FSdlOffscreenRenderer> Renderer;
    FFrameDescription Frame;
};
} // namespace

TEST_F(FOffscreenRendererTest, DrawsQuadsInOrderThenTexts)
{
    const std::string Halves = WriteHalvesTexture();
    Frame.Quads.push_back(Quad(Frame, Halves, {10, 10}, {42, 42}));
    // The reference is good only until Quads grows again, so each quad is finished before the next
    // one is added.
    FDrawQuad& Flipped = Frame.Quads.emplace_back(Quad(Frame, Halves, {50, 10}, {82, 42}));
    Flipped.bFlipHorizontal = true;
    FDrawQuad& Turned = Frame.Quads.emplace_back(Quad(Frame, Halves, {90, 10}, {122, 42}));
    Turned.RotationDegrees = 90.f;
    FDrawQuad& Region = Frame.Quads.emplace_back(Quad(Frame, Halves, {170, 10}, {190, 30}));
    // Only the red half of the texture is drawn, and the tint halves its red: 255 × 0.5 is about
    // 128.
    Region.Source = {0, 0, 4, 8};
    Region.Tint = {0.5f, 1.f, 1.f, 1.f};
    FDrawQuad& Solid = Frame.Quads.emplace_back(Quad(Frame, "", {130, 10}, {162, 42}));
    // Half green over the gray 51 gives 51 × 0.5 = 26 for red and blue, and 255 × 0.5 + 51 × 0.5 =
    // 153 for green.
    Solid.Tint = {0.f, 1.f, 0.f, 0.5f};
    // Drawn after the first quad, so it covers that quad's right half.
    FDrawQuad& Cover = Frame.Quads.emplace_back(Quad(Frame, "", {36, 10}, {42, 42}));
    Cover.Tint = {1.f, 1.f, 0.f, 1.f};
    FDrawText& Text = Frame.Texts.emplace_back();
    Text.Text = "Pellmar";
    Text.Position = {10, 55};
    Text.PixelHeight = 30.f;

    const FSavedImage Image = DrawAndReadBack();
    ASSERT_TRUE(Image.IsLoaded()) << IMG_GetError();
    ASSERT_EQ(Image.Size(), FIntPoint(200, 100));
    // The spots keep away from edges, where scaling may mix colours. The first quad spans x 10 to
    // 42, so its halves meet at 26: 14 is in the red half, 32 in the blue one and still left of
    // the cover that starts at 36.
    const struct
    {
        int X, Y;
        FColor Expected;
        const char* What;
    } Spots[] = {
        {4, 4, GrayByte, "clear colour"},
        {14, 26, Red, "texture, left half"},
        {32, 26, Blue, "texture, right half"},
        {39, 26, {255, 255, 0, 255}, "later quad over an earlier one"},
        {54, 26, Blue, "flipped: left shows the right half"},
        {78, 26, Red, "flipped: right shows the left half"},
        {106, 14, Red, "turned clockwise: the left half on top"},
        {106, 38, Blue, "turned clockwise: the right half below"},
        {146, 26, {26, 153, 26, 255}, "half-transparent green over gray"},
        {180, 20, {128, 0, 0, 255}, "source region tinted half red"},
        {150, 80, GrayByte, "nothing drawn"},
    };
    for (const auto& Spot : Spots)
    {
        EXPECT_TRUE(IsNear(Image.At(Spot.X, Spot.Y), Spot.Expected))
            << Spot.What << " at " << Spot.X << ',' << Spot.Y << ": " << Describe(Image.At(Spot.X, Spot.Y));
    }
    // Glyph shapes depend on the font, so the test counts nearly white pixels in the area of the
    // text instead of checking fixed spots. The text sets no colour, so white has to be its
    // default.
    int TextPixels = 0;
    for (int Y = 55; Y < 95; ++Y)
    {
        for (int X = 10; X < 140; ++X)
        {
            TextPixels += IsNear(Image.At(X, Y), {255, 255, 255, 255}, 20) ? 1 : 0;
        }
    }
    EXPECT_GT(TextPixels, 100) << "the text is not drawn in white";
}

TEST_F(FOffscreenRendererTest, ReportsAMissingTextureOnceAndDrawsTheRest)
{
    const std::string Missing = (Folder.Path() / "missing.png").string();
    Frame.Quads.push_back(Quad(Frame, Missing, {10, 10}, {50, 50}));
    FDrawQuad& Solid = Frame.Quads.emplace_back(Quad(Frame, "", {60, 10}, {100, 50}));
    Solid.Tint = {0.f, 0.f, 1.f, 1.f};
    FLogCapture Log;
    // Together with the draw in DrawAndReadBack this makes two frames with the missing texture, so
    // a single record shows that the report is not repeated per frame.
    Renderer->Draw(Frame);
    const FSavedImage Image = DrawAndReadBack();

    EXPECT_EQ(CountRecords(Log, Missing), 1) << Log.Joined();
    ASSERT_TRUE(Image.IsLoaded());
    // The quad without its texture leaves the clear colour untouched.
    EXPECT_TRUE(IsNear(Image.At(30, 30), GrayByte)) << Describe(Image.At(30, 30));
    EXPECT_TRUE(IsNear(Image.At(80, 30), Blue)) << Describe(Image.At(80, 30));
}

TEST(SdlOffscreenRenderer, SkipsTextsWithoutTheFontAndSaysSoOnce)
{
    FTempFolder Folder;
    const std::filesystem::path Font = Folder.Path() / "NoSuchFont.ttf";
    FLogCapture Log;
    const auto Renderer = FSdlOffscreenRenderer::Create({64, 32}, Font);
    ASSERT_NE(Renderer, nullptr);
    FFrameDescription Frame;
    Frame.ViewportSize = {64, 32};
    Frame.ClearColor = Gray;
    Frame.Texts.push_back({"one", {0, 0}, 16.f, FLinearColor::White()});
    Frame.Texts.push_back({"two", {0, 16}, 12.f, FLinearColor::White()});
    Renderer->Draw(Frame);
    Renderer->Draw(Frame);
    // Two texts in two frames give four occasions to report the font, and one record is expected.
    EXPECT_EQ(CountRecords(Log, Font.string()), 1) << Log.Joined();

    const std::filesystem::path File = Folder.Path() / "frame.png";
    ASSERT_TRUE(Renderer->SavePng(File));
    const FSavedImage Image(File);
    ASSERT_TRUE(Image.IsLoaded());
    // This spot lies in the 16-pixel line where "one" would stand.
    EXPECT_TRUE(IsNear(Image.At(8, 8), GrayByte)) << Describe(Image.At(8, 8));
}

TEST(SdlOffscreenRenderer, RefusesWhatItCannotDrawOrWrite)
{
    FLogCapture Log;
    // An empty width gives no renderer, and the log has to name the refused size.
    EXPECT_EQ(FSdlOffscreenRenderer::Create({0, 100}), nullptr);
    EXPECT_TRUE(Log.Contains("0 x 100")) << Log.Joined();

    FTempFolder Folder;
    const auto Renderer = FSdlOffscreenRenderer::Create({8, 8});
    ASSERT_NE(Renderer, nullptr);
    // A missing parent folder makes the write fail even for a user whom file permissions do not
    // stop.
    const std::filesystem::path Unwritable = Folder.Path() / "no-such-folder" / "frame.png";
    EXPECT_FALSE(Renderer->SavePng(Unwritable));
    EXPECT_TRUE(Log.Contains(Unwritable.string())) << Log.Joined();
}
