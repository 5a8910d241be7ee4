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
