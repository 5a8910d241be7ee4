/*
 * Draws on one cached read of material 0: ReadMaterial looks up the texture, tint and opacity and
 * keeps them, with the bounds that follow from the texture, until the material or its revision
 * changes. The getters and CalcLocalBounds all go through it, so they agree with each other. The
 * cache is mutable, so even const getters may write to it.
 */
#include "paper2d/PaperSpriteComponent.h"

#include "world/MaterialInterface.h"

IMPLEMENT_CLASS(UPaperSpriteComponent, "/Script/Paper2D.PaperSpriteComponent")
void UPaperSpriteComponent::DescribeClass(TClassBuilder<UPaperSpriteComponent>& Class)
{
    Class.Property<&UPaperSpriteComponent::SpriteColor>("SpriteColor", CPF_EditAnywhere);
}

UTexture2D* UPaperSpriteComponent::GetSpriteTexture() const
{
    return ReadMaterial().Texture;
}

FLinearColor UPaperSpriteComponent::GetDrawColor() const
{
    return DrawColorOf(ReadMaterial());
}

FLinearColor UPaperSpriteComponent::DrawColorOf(const FMaterialValues& Values) const
{
    const FLinearColor& Color = SpriteColor;
    if (Values.Material == nullptr)
    {
        return Color;
    }
    const FLinearColor& Tint = Values.Tint;
    // Opacity scales alpha alone: a sprite alpha of 1 with a tint alpha of 0.5 and an opacity of
    // 0.5 draws at 0.25.
    return {Color.R * Tint.R, Color.G * Tint.G, Color.B * Tint.B, Color.A * Tint.A * Values.Opacity};
}

UPaperSpriteComponent::FDrawing UPaperSpriteComponent::GetDrawing() const
{
    const FMaterialValues& Values = ReadMaterial();
    return {Values.Texture, GetBoundsOf(Values.LocalBounds), DrawColorOf(Values)};
}

const UPaperSpriteComponent::FMaterialValues& UPaperSpriteComponent::ReadMaterial() const
{
    // A material freed and another made at its address has a revision of its own, so the pair tells them
    // apart.
    const UMaterialInterface* Material = GetMaterial(0);
    const uint64 Revision = Material != nullptr ? Material->GetParameterRevision() : 0;
    if (Material == MaterialValues.Material && Revision == MaterialValues.Revision)
    {
        return MaterialValues;
    }
    // Back to the defaults first, because a lookup that finds nothing can leave its target
    // untouched, and the previous material's tint or opacity would then stay.
    MaterialValues = FMaterialValues();
    MaterialValues.Material = Material;
    MaterialValues.Revision = Revision;
    if (Material != nullptr)
    {
        MaterialValues.Texture = Material->GetTextureParameterValue(NAME_SpriteTexture);
        MaterialValues.LocalBounds = LocalBoundsOf(MaterialValues.Texture);
        Material->GetVectorParameterValue(NAME_SpriteTint, MaterialValues.Tint);
        Material->GetScalarParameterValue(NAME_SpriteOpacity, MaterialValues.Opacity);
    }
    return MaterialValues;
}

FBox UPaperSpriteComponent::CalcLocalBounds() const
{
    return ReadMaterial().LocalBounds;
}

FBox UPaperSpriteComponent::LocalBoundsOf(const UTexture2D* Texture)
{
    if (Texture == nullptr)
    {
        return {};
    }
    // A texture of 64 by 32 pixels gives a box from (-32, 0, -16) to (32, 0, 16), flat in Y.
    const FVector Half(Texture->GetSizeX() * 0.5f, 0.f, Texture->GetSizeY() * 0.5f);
    FBox Bounds;
    Bounds += -Half;
    Bounds += Half;
    return Bounds;
}
