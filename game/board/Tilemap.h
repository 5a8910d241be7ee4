#pragma once

#include "world/Actor.h"
#include "world/ViewportResizedSubscription.h"

class UPaperTileMapComponent;

// The board's tile map in the scene. The board grid reads its cells from this actor's tile map.
class ATilemap : public AActor
{
    DECLARE_CLASS(ATilemap, AActor)
public:
    ATilemap();

    // Tells the board-frame widgets where the board's centre lies on screen, now and whenever the
    // window's size moves it.
    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type Reason) override;

    USceneComponent* GetSceneRoot() const { return SceneRoot; }
    UPaperTileMapComponent* GetTileMapComponent() const { return TileMap; }

private:
    void InitializeTilemapWidgets();
    void OnViewportResized(FIntPoint Size);

    USceneComponent* SceneRoot = nullptr;
    UPaperTileMapComponent* TileMap = nullptr;
    FViewportResizedSubscription ViewportResized;
};
