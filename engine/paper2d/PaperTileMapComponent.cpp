/*
 * Puts a tile map in the scene: the map answers in its local space and the component's transform
 * carries the answer into the world when asked. Without a map the bounds are an empty box.
 */
#include "paper2d/PaperTileMapComponent.h"

IMPLEMENT_CLASS(UPaperTileMapComponent, "/Script/Paper2D.PaperTileMapComponent")
void UPaperTileMapComponent::DescribeClass(TClassBuilder<UPaperTileMapComponent>& Class)
{
    Class.Property<&UPaperTileMapComponent::TileMap>("TileMap", CPF_EditAnywhere);
}

bool UPaperTileMapComponent::SetTileMap(UPaperTileMap* NewTileMap)
{
    if (NewTileMap == TileMap)
    {
        return false;
    }
    TileMap = NewTileMap;
    return true;
}

FVector UPaperTileMapComponent::GetTileCornerPosition(int32 TileX, int32 TileY, int32, bool bWorldSpace) const
{
    const FVector Local = TileMap != nullptr ? TileMap->GetTileCornerPosition(TileX, TileY) : FVector();
    // Without a map the default vector still goes through the transform when a world position is
    // wanted.
    return bWorldSpace ? GetComponentTransform().TransformPosition(Local) : Local;
}

FBox UPaperTileMapComponent::CalcLocalBounds() const
{
    return TileMap != nullptr ? TileMap->GetLocalBounds() : FBox();
}
