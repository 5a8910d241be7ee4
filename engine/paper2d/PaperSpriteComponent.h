#pragma once

#include "world/PrimitiveComponent.h"

// A flat picture in the scene: what it shows comes from the "Texture" parameter of its material 0.
class UPaperSpriteComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UPaperSpriteComponent, UPrimitiveComponent)
};
