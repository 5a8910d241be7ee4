#pragma once

#include "assets/Texture2D.h"
#include "world/PrimitiveComponent.h"

// The material parameter that holds a sprite's picture, and those that colour it.
inline const FName NAME_SpriteTexture("Texture");
inline const FName NAME_SpriteTint("Tint");
inline const FName NAME_SpriteOpacity("Opacity");

// A flat picture in the scene, centred on the component: what it shows is the "Texture" parameter of its
// material 0, one pixel to one world unit, in the X-Z plane. The material's "Tint" colour and "Opacity"
// number, when it has them, multiply the sprite's colour: content fades and tints a sprite through its
// dynamic material.
class UPaperSpriteComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UPaperSpriteComponent, UPrimitiveComponent)
public:
    UTexture2D* GetSpriteTexture() const;
    // The colour the sprite is drawn with: its own, times its material's tint and opacity.
    FLinearColor GetDrawColor() const;
    FBox CalcLocalBounds() const override;

private:
    FLinearColor SpriteColor = FLinearColor::White();
};
