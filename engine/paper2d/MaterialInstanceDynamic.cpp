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

void UMaterialInstanceDynamic::SetScalarParameterValue(FName Name, float Value)
{
    ScalarParameterValues.Add(Name, Value);
}

bool UMaterialInstanceDynamic::GetScalarParameterValue(FName Name, float& Value) const
{
    if (const float* Own = ScalarParameterValues.Find(Name))
    {
        Value = *Own;
        return true;
    }
    return Parent != nullptr && Parent->GetScalarParameterValue(Name, Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName Name, const FLinearColor& Value)
{
    VectorParameterValues.Add(Name, Value);
}

bool UMaterialInstanceDynamic::GetVectorParameterValue(FName Name, FLinearColor& Value) const
{
    if (const FLinearColor* Own = VectorParameterValues.Find(Name))
    {
        Value = *Own;
        return true;
    }
    return Parent != nullptr && Parent->GetVectorParameterValue(Name, Value);
}
