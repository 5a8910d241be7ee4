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
    return Material != nullptr ? Material->GetTextureParameterValue("Texture") : nullptr;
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
