#pragma once

#include "assets/Texture2D.h"
#include "world/PrimitiveComponent.h"

// A flat picture in the scene, centred on the component: what it shows is the "Texture" parameter of its
// material 0, one pixel to one world unit, in the X-Z plane.
class UPaperSpriteComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UPaperSpriteComponent, UPrimitiveComponent)
public:
    UTexture2D* GetSpriteTexture() const;
    const FLinearColor& GetSpriteColor() const { return SpriteColor; }
    FBox CalcLocalBounds() const override;

private:
    FLinearColor SpriteColor = FLinearColor::White();
};
