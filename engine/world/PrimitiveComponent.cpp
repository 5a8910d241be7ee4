#include "world/PrimitiveComponent.h"

#include "core/Log.h"
#include "world/MaterialInterface.h"

IMPLEMENT_CLASS_FLAGS(UPrimitiveComponent, "/Script/Engine.PrimitiveComponent", CLASS_Abstract)
void UPrimitiveComponent::DescribeClass(TClassBuilder<UPrimitiveComponent>& Class)
{
    Class.Property<&UPrimitiveComponent::TranslucencySortPriority>("TranslucencySortPriority",
                                                                   CPF_EditAnywhere);
}

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32 Index) const
{
    return Index >= 0 && static_cast<size_t>(Index) < Materials.size() ? Materials[Index].Get() : nullptr;
}

void UPrimitiveComponent::SetMaterial(int32 Index, UMaterialInterface* Material)
{
    if (Index < 0)
    {
        LogError("World", "'{}' has no material slot {}", GetPathName(), Index);
        return;
    }
    if (static_cast<size_t>(Index) >= Materials.size())
    {
        Materials.resize(Index + 1);
    }
    Materials[Index] = Material;
}
