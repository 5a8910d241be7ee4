/*
 * Paints a brush by appending quads to the frame's widget list: a single quad, or a grid of up to
 * nine when a margin applies. The painting routine is static and takes all it needs as arguments,
 * so a button can draw its background with it.
 */
#include "ui/Image.h"

#include "assets/Texture2D.h"

#include <algorithm>

IMPLEMENT_CLASS(UImage, "/Script/UMG.Image")
void UImage::DescribeClass(TClassBuilder<UImage>&) {}

void UImage::NativePaint(FFrameDescription& Frame)
{
    FLinearColor Tint = Color;
    if (!GetIsEnabled())
    {
        // Only the local copy fades, so the colour that was set returns when the image is enabled
        // again.
        Tint.A *= 0.4f;
    }
    PaintBrush(GetCachedGeometry(), Texture, Margin, Tint, Frame);
}

void UImage::PaintBrush(const FWidgetGeometry& Geometry, const UTexture2D* Texture, int32 Margin,
                        const FLinearColor& Tint, FFrameDescription& Frame)
{
    FDrawQuad Quad;
    Quad.Tint = Tint;
    const FVector2D End = Geometry.Position + Geometry.Size;
    // The margins must leave at least one texture pixel between them: a margin of 16 needs a
    // texture over 32 pixels on both sides. Otherwise one quad covers the whole area.
    if (Texture == nullptr || Margin <= 0 || Texture->GetSizeX() <= 2 * Margin ||
        Texture->GetSizeY() <= 2 * Margin)
    {
        Quad.Texture = Texture != nullptr ? Frame.TextureIndex(Texture->GetSourceFile()) : INDEX_NONE;
        Quad.ScreenMin = Geometry.Position;
        Quad.ScreenMax = End;
        Frame.Widgets.emplace_back(Quad);
        return;
    }
    Quad.Texture = Frame.TextureIndex(Texture->GetSourceFile());
    // The three columns and rows of the box, in the texture and on screen; the corners shrink together
    // when the box is smaller than two of them.
    const float Border = std::min({Margin * Geometry.Scale, Geometry.Size.X / 2.f, Geometry.Size.Y / 2.f});
    // A 48 pixel texture with margin 16 is cut at 0, 16, 32 and 48; on a 200 pixel square box at 0
    // with scale 2, the screen cuts are 0, 32, 168 and 200.
    const int32 SourceX[] = {0, Margin, Texture->GetSizeX() - Margin, Texture->GetSizeX()};
    const int32 SourceY[] = {0, Margin, Texture->GetSizeY() - Margin, Texture->GetSizeY()};
    const float ScreenX[] = {Geometry.Position.X, Geometry.Position.X + Border, End.X - Border, End.X};
    const float ScreenY[] = {Geometry.Position.Y, Geometry.Position.Y + Border, End.Y - Border, End.Y};
    for (int32 Row = 0; Row < 3; ++Row)
    {
        for (int32 Column = 0; Column < 3; ++Column)
        {
            Quad.Source = {SourceX[Column], SourceY[Row], SourceX[Column + 1] - SourceX[Column],
                           SourceY[Row + 1] - SourceY[Row]};
            Quad.ScreenMin = {ScreenX[Column], ScreenY[Row]};
            Quad.ScreenMax = {ScreenX[Column + 1], ScreenY[Row + 1]};
            // Borders that use up the box leave the middle without extent, and those cells are
            // dropped: a width of 40 with a border of 20 gives cuts 0, 20, 20 and 40.
            if (Quad.ScreenMax.X > Quad.ScreenMin.X && Quad.ScreenMax.Y > Quad.ScreenMin.Y)
            {
                Frame.Widgets.emplace_back(Quad);
            }
        }
    }
}
