#pragma once

#include "paper2d/Material.h"

// A material made at run time from a parent, whose parameters can be changed per object. A parameter
// that was never set here reads as the parent's.
class UMaterialInstanceDynamic : public UMaterialInterface
{
    DECLARE_CLASS(UMaterialInstanceDynamic, UMaterialInterface)
public:
    static UMaterialInstanceDynamic* Create(UMaterialInterface* Parent, UObject* Outer);

    UMaterialInterface* GetParent() const { return Parent; }
    // Null is a value of its own: the parameter then reads as no texture, not as the parent's.
    void SetTextureParameterValue(FName Name, UTexture2D* Value);
    UTexture2D* GetTextureParameterValue(FName Name) const override;
    void SetScalarParameterValue(FName Name, float Value);
    bool GetScalarParameterValue(FName Name, float& Value) const override;
    void SetVectorParameterValue(FName Name, const FLinearColor& Value);
    bool GetVectorParameterValue(FName Name, FLinearColor& Value) const override;
    // Its own changes and its parent's.
    uint64 GetParameterRevision() const override;

private:
    UMaterialInterface* Parent = nullptr;
    TOrderedMap<FName, UTexture2D*> TextureParameterValues;
    TOrderedMap<FName, float> ScalarParameterValues;
    TOrderedMap<FName, FLinearColor> VectorParameterValues;
};
