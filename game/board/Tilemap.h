#pragma once

#include "world/Actor.h"

class UPaperTileMapComponent;

// The board's tile map in the scene. The board grid reads its cells from this actor's tile map.
class ATilemap : public AActor
{
    DECLARE_CLASS(ATilemap, AActor)
public:
    ATilemap();

    // Tells the board-frame widgets where the board's centre lies on screen.
    void BeginPlay() override;

    USceneComponent* GetSceneRoot() const { return SceneRoot; }
    UPaperTileMapComponent* GetTileMapComponent() const { return TileMap; }

private:
    USceneComponent* SceneRoot = nullptr;
    UPaperTileMapComponent* TileMap = nullptr;
};
