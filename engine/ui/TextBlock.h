#pragma once

#include "ui/Widget.h"

#include <string>

enum class ETextJustify
{
    Left,
    Center,
    Right,
};

// One line of text, centred vertically in its slot and placed across it by its justification. The size is
// in design pixels; the frame scales it with the rest of the screen.
class UTextBlock : public UWidget
{
    DECLARE_CLASS(UTextBlock, UWidget)
public:
    void SetText(std::string InText) { SetPainted(Text, std::move(InText)); }
    const std::string& GetText() const { return Text; }
    void SetFontSize(float InSize) { SetPainted(FontSize, InSize); }
    void SetColorAndOpacity(const FLinearColor& InColor) { SetPainted(Color, InColor); }
    const FLinearColor& GetColorAndOpacity() const { return Color; }
    void SetJustification(ETextJustify InJustify) { SetPainted(Justify, InJustify); }
    // A dark copy a little below and to the right keeps the text readable over a busy background.
    void SetShadow(bool bInShadow) { SetPainted(bShadow, bInShadow); }

protected:
    void NativePaint(FFrameDescription& Frame) override;

private:
    std::string Text;
    float FontSize = 24.f;
    FLinearColor Color = FLinearColor::White();
    ETextJustify Justify = ETextJustify::Left;
    bool bShadow = false;
};
