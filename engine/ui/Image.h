#pragma once

#include "ui/Widget.h"

class UTexture2D;

// A texture, or without one a solid rectangle, tinted by its colour. A texture with a margin is drawn as
// a box: its corners keep their size and only its edges and middle stretch, so rounded panels of any size
// come from one small picture.
class UImage : public UWidget
{
    DECLARE_CLASS(UImage, UWidget)
public:
    void SetBrushFromTexture(UTexture2D* InTexture) { SetPainted(Texture, InTexture); }
    UTexture2D* GetTexture() const { return Texture; }
    void SetColorAndOpacity(const FLinearColor& InColor) { SetPainted(Color, InColor); }
    const FLinearColor& GetColorAndOpacity() const { return Color; }
    // In texture pixels, the same on every side; drawn at that many design pixels.
    void SetBrushMargin(int32 InMargin) { SetPainted(Margin, InMargin); }
    // An image that consumes the pointer keeps presses from reaching what lies below it (a modal
    // screen's backdrop).
    void SetConsumesPointer(bool bInConsumes) { bConsumesPointer = bInConsumes; }

    bool NativeOnPointerDown(const FVector2D&) override { return bConsumesPointer; }
    bool NativeOnPointerUp(const FVector2D&) override { return bConsumesPointer; }

    // Appends the quads of a brush (Texture may be null) over Geometry.
    static void PaintBrush(const FWidgetGeometry& Geometry, const UTexture2D* Texture, int32 Margin,
                           const FLinearColor& Tint, FFrameDescription& Frame);

protected:
    void NativePaint(FFrameDescription& Frame) override;

private:
    UTexture2D* Texture = nullptr;
    FLinearColor Color = FLinearColor::White();
    int32 Margin = 0;
    bool bConsumesPointer = false;
};
