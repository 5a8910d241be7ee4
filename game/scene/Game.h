#pragma once

#include "core/WeakObjectPtr.h"
#include "world/Actor.h"

#include <memory>

class ABackground;
class FFigureGrid;
class FFlow;
class FTilemapGrid;
class FUISystem;
class ATilemap;
class AVantorCamera;
class UGameData;

// The root of a level's scene. It references the level's tile-map, background and camera actors; its
// start of play loads the content, lays out the scene and starts the match. Without all three references
// it does nothing.
class AGame : public AActor
{
    DECLARE_CLASS(AGame, AActor)
public:
    AGame();
    ~AGame() override;

    void BeginPlay() override;
    // The editor and the level loader run construction; it keeps the scene laid out.
    void OnConstruction(const FTransform& Transform) override;

    // Puts the tile map, background and camera on their layers and this actor at the origin. Safe to
    // call again at any time.
    void UpdateGameScene();

    UGameData* GetData() const { return Data; }
    const std::shared_ptr<FTilemapGrid>& GetTilemapGrid() const { return TilemapGrid; }
    const std::shared_ptr<FFigureGrid>& GetFigureGrid() const { return FigureGrid; }
    FUISystem* GetUISystem() const { return UISystem.get(); }
    FFlow* GetFlow() const { return Flow.get(); }

private:
    void PreloadContent();
    void InitGame();
    void StartGame();
    bool HasSceneActors() const;

    TWeakObjectPtr<ATilemap> Tilemap;
    TWeakObjectPtr<ABackground> Background;
    TWeakObjectPtr<AVantorCamera> Camera;
    UGameData* Data = nullptr;
    // Released in reverse order: the figure grid, the board grid, the user-interface system, then the
    // flow, which holds both grids until its rules are gone.
    std::unique_ptr<FFlow> Flow;
    std::unique_ptr<FUISystem> UISystem;
    std::shared_ptr<FTilemapGrid> TilemapGrid;
    std::shared_ptr<FFigureGrid> FigureGrid;
};
