#pragma once

#include "assets/Texture2D.h"
#include "core/OrderedMap.h"
#include "world/MaterialInterface.h"

// A material asset: the default values of the parameters a sprite draws with ("Texture" above all).
class UMaterial : public UMaterialInterface
{
    DECLARE_CLASS(UMaterial, UMaterialInterface)
public:
    UTexture2D* GetTextureParameterValue(FName Name) const override;
    // Its values come from its file.
    void PostLoad() override { ParametersChanged(); }

private:
    TOrderedMap<FName, UTexture2D*> TextureParameterValues;
};
