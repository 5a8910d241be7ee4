#pragma once

#include "paper2d/PaperTileMap.h"
#include "world/PrimitiveComponent.h"

// Shows a tile map in the scene.
class UPaperTileMapComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UPaperTileMapComponent, UPrimitiveComponent)
public:
    UPaperTileMap* GetTileMap() const { return TileMap; }
    // Returns whether the map changed.
    bool SetTileMap(UPaperTileMap* NewTileMap);

    // The top-left corner of a tile, in the component's space or in the world. Layers share one plane.
    FVector GetTileCornerPosition(int32 TileX, int32 TileY, int32 LayerIndex, bool bWorldSpace) const;
    FBox CalcLocalBounds() const;

private:
    UPaperTileMap* TileMap = nullptr;
};
