/*
 * Registers the tile map of the board with its offset, layer name and metadata name, and loads the
 * map on request.
 */
#include "game/data/GridData_TilemapBased.h"

IMPLEMENT_CLASS(UGridData_TilemapBased, "/Script/Vantor.GridData_TilemapBased")
void UGridData_TilemapBased::DescribeClass(TClassBuilder<UGridData_TilemapBased>& Class)
{
    Class.Property<&UGridData_TilemapBased::TileMap>("TileMap", CPF_Edit);
    Class.Property<&UGridData_TilemapBased::TileMapOffset>("TileMapOffset", CPF_Edit);
    Class.Property<&UGridData_TilemapBased::TileMapLayerName>("TileMapLayerName", CPF_Edit);
    Class.Property<&UGridData_TilemapBased::TilemapFigureMetadataName>("TilemapFigureMetadataName", CPF_Edit);
}

void UGridData_TilemapBased::Load()
{
    // The call returns once the load is done; its result is not needed here.
    TileMap.LoadSynchronous();
}
