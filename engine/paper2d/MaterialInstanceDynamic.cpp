#include "paper2d/MaterialInstanceDynamic.h"

IMPLEMENT_CLASS(UMaterialInstanceDynamic, "/Script/Engine.MaterialInstanceDynamic")
void UMaterialInstanceDynamic::DescribeClass(TClassBuilder<UMaterialInstanceDynamic>&) {}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* Parent, UObject* Outer)
{
    auto* Instance = NewObject<UMaterialInstanceDynamic>(Outer);
    Instance->Parent = Parent;
    return Instance;
}

void UMaterialInstanceDynamic::SetTextureParameterValue(FName Name, UTexture2D* Value)
{
    TextureParameterValues.Add(Name, Value);
}

UTexture2D* UMaterialInstanceDynamic::GetTextureParameterValue(FName Name) const
{
    if (UTexture2D* const* Value = TextureParameterValues.Find(Name))
    {
        return *Value;
    }
    return Parent != nullptr ? Parent->GetTextureParameterValue(Name) : nullptr;
}
