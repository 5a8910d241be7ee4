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

    // What a frame draws of the sprite, read from its material once: the picture (null for none), the
    // bounds (GetBounds, the component's own, valid until they are next asked for) and the draw colour
    // (GetDrawColor).
    struct FDrawing
    {
        const UTexture2D* Texture;
        const FBox& Bounds;
        FLinearColor Color;
    };
    FDrawing GetDrawing() const;

private:
    // What material 0 gave the sprite, kept while the slot holds the same material at the same revision:
    // the scene asks for it several times per sprite and frame, and a parameter looked up by name costs a
    // hash.
    struct FMaterialValues
    {
        const UMaterialInterface* Material = nullptr;
        uint64 Revision = 0;
        UTexture2D* Texture = nullptr;
        // The texture's size about the component.
        FBox LocalBounds;
        FLinearColor Tint = FLinearColor::White();
        float Opacity = 1.f;
    };
    const FMaterialValues& ReadMaterial() const;
    FLinearColor DrawColorOf(const FMaterialValues& Values) const;
    static FBox LocalBoundsOf(const UTexture2D* Texture);

    FLinearColor SpriteColor = FLinearColor::White();
    mutable FMaterialValues MaterialValues;
};
