/*
 * Describes the texture table as a property and looks textures up in it by name, a missing name
 * reading as null.
 */
#include "paper2d/Material.h"

IMPLEMENT_CLASS(UMaterial, "/Script/Engine.Material")
void UMaterial::DescribeClass(TClassBuilder<UMaterial>& Class)
{
    Class.Property<&UMaterial::TextureParameterValues>("TextureParameterValues");
}

UTexture2D* UMaterial::GetTextureParameterValue(FName Name) const
{
    UTexture2D* const* Value = TextureParameterValues.Find(Name);
    return Value != nullptr ? *Value : nullptr;
}
