#include "backend/FrameDescription.h"

#include <gtest/gtest.h>

// Frames are built one after another into the same description: what Clear leaves must not show in the
// next frame, and the next frame's names and texts go where the last one's were.
TEST(FrameDescription, NamesEachTextureOnceAndReusesTheMemoryOfTheLastFrame)
{
    // Longer than a string holds without memory of its own.
    const std::filesystem::path Sheet = "/content/Textures/Tiles/T_Sheet.png";
    const std::filesystem::path Panel = "/content/Textures/Widgets/T_Panel.png";
    const std::string Label = "a label of more than a few letters";
    FFrameDescription Frame;
    EXPECT_EQ(Frame.TextureIndex(Sheet), 0);
    EXPECT_EQ(Frame.TextureIndex(Panel), 1);
    EXPECT_EQ(Frame.TextureIndex(Sheet), 0) << "each texture is named once";
    Frame.AddWidgetText({{}, {1.f, 2.f}, 20.f}, Label);
    const char* SheetMemory = Frame.TextureFiles[0].data();
    const char* LabelMemory = std::get<FDrawText>(Frame.Widgets[0]).Text.data();

    Frame.Clear();
    EXPECT_TRUE(Frame.TextureFiles.empty());
    EXPECT_TRUE(Frame.Widgets.empty());
    EXPECT_EQ(Frame.TextureIndex(Sheet), 0);
    Frame.AddWidgetText({}, Label);
    EXPECT_EQ(Frame.TextureFiles, std::vector<std::string>{Sheet.string()});
    EXPECT_EQ(Frame.TextureFiles[0].data(), SheetMemory);
    const auto& Text = std::get<FDrawText>(Frame.Widgets[0]);
    EXPECT_EQ(Text.Text, Label);
    EXPECT_EQ(Text.Text.data(), LabelMemory);
    EXPECT_EQ(Text.PixelHeight, 16.f) << "nothing but the memory is left of the last frame's text";

    // A file named directly in the list keeps its place; a texture named after it does not take it.
    Frame.TextureFiles.push_back("/content/T_Direct.png");
    EXPECT_EQ(Frame.TextureIndex(Panel), 2);
    EXPECT_EQ(Frame.TextureIndex(Sheet), 0);
}
