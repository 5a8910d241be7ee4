/*
 * Keeps per-object overrides of a parent material's textures, numbers and colours. A getter looks
 * in the instance's own table first and then asks the parent, which may be an instance too, so the
 * nearest override wins. A setter goes through Store and calls ParametersChanged only when the
 * stored bits differ, so setting the same value every frame costs a lookup and a compare.
 */
#include "paper2d/MaterialInstanceDynamic.h"

#include <algorithm>
#include <cstring>

namespace
{
// Stores Value under Name; whether the parameter reads differently now. Values are compared bit for bit,
// so that a sign of zero or a not-a-number that is set again counts as what it is.
template <class T> bool Store(TOrderedMap<FName, T>& Values, FName Name, const T& Value)
{
    T* Existing = Values.Find(Name);
    if (Existing != nullptr && std::memcmp(Existing, &Value, sizeof(T)) == 0)
    {
        return false;
    }
    // A first set counts as a change even when the value equals the parent's: from here on the
    // name no longer follows the parent.
    Values.Add(Name, Value);
    return true;
}
} // namespace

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
    if (Store(TextureParameterValues, Name, Value))
    {
        ParametersChanged();
    }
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
    if (Store(ScalarParameterValues, Name, Value))
    {
        ParametersChanged();
    }
}

bool UMaterialInstanceDynamic::GetScalarParameterValue(FName Name, float& Value) const
{
    if (const float* Own = ScalarParameterValues.Find(Name))
    {
        Value = *Own;
        return true;
    }
    // When there is no parent to ask, Value stays as the caller left it, so a default put there
    // beforehand survives.
    return Parent != nullptr && Parent->GetScalarParameterValue(Name, Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName Name, const FLinearColor& Value)
{
    if (Store(VectorParameterValues, Name, Value))
    {
        ParametersChanged();
    }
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

uint64 UMaterialInstanceDynamic::GetParameterRevision() const
{
    // Revisions only grow, so the larger of the two changes with either.
    const uint64 Own = UMaterialInterface::GetParameterRevision();
    // The parent's call climbs on to its own parent, if it is an instance as well.
    return Parent != nullptr ? std::max(Own, Parent->GetParameterRevision()) : Own;
}
