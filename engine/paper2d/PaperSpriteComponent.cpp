#include "paper2d/PaperSpriteComponent.h"

#include "world/MaterialInterface.h"

IMPLEMENT_CLASS(UPaperSpriteComponent, "/Script/Paper2D.PaperSpriteComponent")
void UPaperSpriteComponent::DescribeClass(TClassBuilder<UPaperSpriteComponent>& Class)
{
    Class.Property<&UPaperSpriteComponent::SpriteColor>("SpriteColor", CPF_EditAnywhere);
}

UTexture2D* UPaperSpriteComponent::GetSpriteTexture() const
{
    const UMaterialInterface* Material = GetMaterial(0);
    return Material != nullptr ? Material->GetTextureParameterValue(NAME_SpriteTexture) : nullptr;
}

FLinearColor UPaperSpriteComponent::GetDrawColor() const
{
    FLinearColor Color = SpriteColor;
    const UMaterialInterface* Material = GetMaterial(0);
    if (Material == nullptr)
    {
        return Color;
    }
    FLinearColor Tint = FLinearColor::White();
    float Opacity = 1.f;
    Material->GetVectorParameterValue(NAME_SpriteTint, Tint);
    Material->GetScalarParameterValue(NAME_SpriteOpacity, Opacity);
    return {Color.R * Tint.R, Color.G * Tint.G, Color.B * Tint.B, Color.A * Tint.A * Opacity};
}

FBox UPaperSpriteComponent::CalcLocalBounds() const
{
    const UTexture2D* Texture = GetSpriteTexture();
    if (Texture == nullptr)
    {
        return {};
    }
    const FVector Half(Texture->GetSizeX() * 0.5f, 0.f, Texture->GetSizeY() * 0.5f);
    FBox Bounds;
    Bounds += -Half;
    Bounds += Half;
    return Bounds;
}
