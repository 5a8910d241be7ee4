#pragma once

#include "assets/SoftObjectPtr.h"
#include "game/data/AssetLoadingObject.h"
#include "game/data/GridData.h"
#include "paper2d/PaperTileMap.h"

// A board read from a tile map: one cell per TileMapOffset x TileMapOffset block of tiles.
class UGridData_TilemapBased : public UGridData, public IAssetLoadingObject
{
    DECLARE_CLASS(UGridData_TilemapBased, UGridData)
public:
    const TSoftObjectPtr<UPaperTileMap>& GetTileMap() const { return TileMap; }
    int32 GetTileMapOffset() const { return TileMapOffset; }
    const FText& GetTileMapLayerName() const { return TileMapLayerName; }
    FName GetTilemapFigureMetadataName() const { return TilemapFigureMetadataName; }

    void Load() override;

private:
    TSoftObjectPtr<UPaperTileMap> TileMap;
    int32 TileMapOffset = 2;
    FText TileMapLayerName = FText::FromString("base");
    FName TilemapFigureMetadataName = "gem";
};
