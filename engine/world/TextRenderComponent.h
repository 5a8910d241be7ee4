#pragma once

#include "core/Text.h"
#include "world/PrimitiveComponent.h"

// A line of text in the scene, centred on the component and drawn over the pictures: labels that follow
// what they are attached to. Its height is in world units, so it keeps its size against the board when
// the view is scaled.
class UTextRenderComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UTextRenderComponent, UPrimitiveComponent)
public:
    const FText& GetText() const { return Text; }
    void SetText(const FText& NewText) { Text = NewText; }
    const FLinearColor& GetTextRenderColor() const { return TextRenderColor; }
    void SetTextRenderColor(const FLinearColor& NewColor) { TextRenderColor = NewColor; }
    float GetWorldSize() const { return WorldSize; }
    void SetWorldSize(float NewWorldSize) { WorldSize = NewWorldSize; }

private:
    FText Text;
    FLinearColor TextRenderColor = FLinearColor::White();
    float WorldSize = 24.f;
};
