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

    // Which values the parameters read as: a number that no other material and no earlier state of this
    // one ever had, so that what keeps values read from a material can tell, by one comparison, that it
    // must read them again. Kinds that read through another material count that one's changes too.
    virtual uint64 GetParameterRevision() const { return ParameterRevision; }

protected:
    // A parameter changed: the material takes a revision it never had.
    void ParametersChanged() { ParameterRevision = ++LastRevision; }

private:
    // Shared by all materials, so that a material made where a freed one lay never repeats its revision.
    static inline uint64 LastRevision = 0;
    uint64 ParameterRevision = ++LastRevision;
};
