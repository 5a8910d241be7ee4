/*
 * Turns the block's cached geometry, justification and colour into one draw text for the frame,
 * preceded by a shadow copy when that is on.
 */
#include "ui/TextBlock.h"

IMPLEMENT_CLASS(UTextBlock, "/Script/UMG.TextBlock")
void UTextBlock::DescribeClass(TClassBuilder<UTextBlock>&) {}

void UTextBlock::NativePaint(FFrameDescription& Frame)
{
    const FWidgetGeometry& Geometry = GetCachedGeometry();
    const float Across = Justify == ETextJustify::Left ? 0.f : Justify == ETextJustify::Center ? 0.5f : 1.f;
    FDrawText Draw;
    Draw.PixelHeight = FontSize * Geometry.Scale;
    // The same fraction picks the point in the slot and the alignment: Right in a slot at X 100,
    // 200 wide, gives position 300, alignment 1.
    Draw.Alignment = {Across, 0.5f};
    Draw.Position = {Geometry.Position.X + Geometry.Size.X * Across,
                     Geometry.Position.Y + Geometry.Size.Y / 2.f};
    Draw.Color = Color;
    if (!GetIsEnabled())
    {
        Draw.Color.A *= 0.4f;
    }
    if (bShadow)
    {
        FDrawText Shadow = Draw;
        const float Offset = FontSize * Geometry.Scale / 16.f;
        Shadow.Position = Draw.Position + FVector2D(Offset, Offset);
        Shadow.Color = {0.f, 0.f, 0.f, Draw.Color.A * 0.6f};
        Frame.AddWidgetText(Shadow, Text);
    }
    Frame.AddWidgetText(Draw, Text);
}
