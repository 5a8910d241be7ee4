#pragma once

#include "assets/Texture2D.h"
#include "core/Class.h"

// The base of what a primitive draws with; the 2-D layer derives its materials from it.
class UMaterialInterface : public UObject
{
    DECLARE_CLASS(UMaterialInterface, UObject)
public:
    // The texture a parameter holds, or null when the material has no such parameter.
    virtual UTexture2D* GetTextureParameterValue(FName /*Name*/) const { return nullptr; }
    // The number or colour a parameter holds, into Value; false, with Value untouched, when the material
    // has no such parameter.
    virtual bool GetScalarParameterValue(FName /*Name*/, float& /*Value*/) const { return false; }
    virtual bool GetVectorParameterValue(FName /*Name*/, FLinearColor& /*Value*/) const { return false; }
};
