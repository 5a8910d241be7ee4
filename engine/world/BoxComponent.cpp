#include "world/BoxComponent.h"

IMPLEMENT_CLASS(UBoxComponent, "/Script/Engine.BoxComponent")
void UBoxComponent::DescribeClass(TClassBuilder<UBoxComponent>& Class)
{
    Class.Property<&UBoxComponent::BoxExtent>("BoxExtent", CPF_EditAnywhere);
}

void UBoxComponent::SetBoxExtent(const FVector& InBoxExtent, bool)
{
    BoxExtent = InBoxExtent;
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
    const FVector& Scale = GetComponentTransform().Scale3D;
    return BoxExtent * FVector(std::abs(Scale.X), std::abs(Scale.Y), std::abs(Scale.Z));
}

FBox UBoxComponent::CalcLocalBounds() const
{
    // Both corners are added, so that a negative half-size still makes a proper box.
    FBox Box;
    Box += -BoxExtent;
    Box += BoxExtent;
    return Box;
}
