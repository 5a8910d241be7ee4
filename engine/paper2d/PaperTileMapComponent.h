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

private:
    UPaperTileMap* TileMap = nullptr;
};
