/*
 * Sets up a level from its three scene actors and the game data. BeginPlay preloads the content,
 * dresses the scene, creates the rule objects in InitGame and sets them going in StartGame.
 * OnConstruction dresses the scene as well, without starting anything. What InitGame could not
 * create stays null, and StartGame goes only as far as the existing objects allow: root widget,
 * then board, then flow, then the debug effect.
 */
#include "game/scene/Game.h"

#include "assets/AssetManager.h"
#include "assets/DataAsset.h"
#include "core/Log.h"
#include "game/board/FigureGrid.h"
#include "game/board/Tilemap.h"
#include "game/board/TilemapGrid.h"
#include "game/data/AssetLoadingObject.h"
#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/data/GridData_TilemapBased.h"
#include "game/data/SceneHelpers.h"
#include "game/data/ThemeData.h"
#include "game/framework/Background.h"
#include "game/framework/VantorCamera.h"
#include "game/rules/Flow.h"
#include "game/services/DebugSubsystem.h"
#include "game/services/UISystem.h"
#include "paper2d/PaperSpriteComponent.h"
#include "paper2d/PaperTileMapComponent.h"

IMPLEMENT_CLASS(AGame, "/Script/Vantor.Game")
void AGame::DescribeClass(TClassBuilder<AGame>& Class)
{
    Class.Property<&AGame::Tilemap>("Tilemap", CPF_EditInstance);
    Class.Property<&AGame::Background>("Background", CPF_EditInstance);
    Class.Property<&AGame::Camera>("Camera", CPF_EditInstance);
    Class.Function<&AGame::UpdateGameScene>("UpdateGameScene");
}

AGame::AGame()
{
    // Nothing here runs per frame; the actor only sets things up.
    PrimaryActorTick.bCanEverTick = false;
}

AGame::~AGame() = default;

bool AGame::HasSceneActors() const
{
    return Tilemap.IsValid() && Background.IsValid() && Camera.IsValid();
}

void AGame::BeginPlay()
{
    Super::BeginPlay();
    // UpdateGameScene tolerates missing actors, but the level does not start without all three.
    if (!HasSceneActors())
    {
        LogWarning("Vantor", "{} needs its Tilemap, Background and Camera actors; the level does not start",
                   GetName());
        return;
    }
    // Preloading comes first, so the scene and the rules are set up after the assets have been
    // loaded.
    PreloadContent();
    UpdateGameScene();
    InitGame();
    StartGame();
}

void AGame::OnConstruction(const FTransform&)
{
    UpdateGameScene();
}

void AGame::PreloadContent()
{
    FAssetManager* Assets = FAssetManager::Get();
    if (Assets == nullptr)
    {
        return;
    }
    const std::vector<UObject*> Loaded = Assets->LoadAllAssets("/Game/");
    int32 Loading = 0;
    for (UObject* Object : Loaded)
    {
        // Only data assets that implement the loading interface are asked to load their
        // references; the others count in the first number of the log line alone.
        if (Object->IsA<UDataAsset>() && UAssetLoadingObject::Implements(Object))
        {
            UAssetLoadingObject::Execute_Load(Object);
            ++Loading;
        }
    }
    LogDisplay("Vantor", "preloaded {} assets; {} loaded their references", Loaded.size(), Loading);
}

void AGame::UpdateGameScene()
{
    // The game actor is put back to the identity transform even when scene actors are missing.
    SetActorTransform(FTransform());
    if (!HasSceneActors())
    {
        return;
    }
    const UGameData* GameData = GetGameData();
    // Game data only supplies the tile map and the background texture. Without it the layers and
    // the camera are still set.
    if (GameData != nullptr)
    {
        // With another kind of grid data, or no tile map named, the component keeps the map it
        // has.
        if (const auto* Grid = Cast<UGridData_TilemapBased>(GameData->GetGridData());
            Grid != nullptr && !Grid->GetTileMap().IsNull())
        {
            Tilemap->GetTileMapComponent()->SetTileMap(Grid->GetTileMap().LoadSynchronous());
        }
    }
    ApplySceneLayer(Tilemap.Get(), ESceneLayer::Grid);
    ApplyTranslucentLayer(Tilemap->GetTileMapComponent(), ETranslucentLayer::Grid);
    ApplySceneLayer(Background.Get(), ESceneLayer::Background);
    ApplyTranslucentLayer(Background->GetBackgroundSprite(), ETranslucentLayer::Background);
    if (GameData != nullptr && GameData->GetThemeData() != nullptr)
    {
        SetSpriteTexture(GameData->GetThemeData()->GetBackgroundTexture(), Background->GetBackgroundSprite(),
                         Background->MaterialInstanceSlot(), Background.Get());
    }
    // The camera looks along -Y onto the board.
    Camera->SetActorRotation(FRotator(0.f, -90.f, 0.f));
    ApplySceneLayer(Camera.Get(), ESceneLayer::Camera);
}

void AGame::InitGame()
{
    Data = GetGameData();
    if (Data == nullptr)
    {
        LogWarning("Vantor", "no game data: the project setting GameData names no UGameData asset");
        return;
    }
    LogDisplay("Vantor", "playing with game data {}", Data->GetPathName());
    // Leaving here, or above without game data, keeps UISystem null, which stops StartGame at its
    // first check.
    if (Data->GetFlowData() == nullptr)
    {
        return;
    }
    Flow = CreateFlow(Data->GetFlowData(), this);
    UISystem = std::make_unique<FUISystem>(Data->GetUIData(), this);
    // Other kinds of grid data leave TilemapGrid null; StartGame then shows the root widget and
    // builds no board.
    if (auto* Grid = Cast<UGridData_TilemapBased>(Data->GetGridData()))
    {
        TilemapGrid = std::make_shared<FTilemapGrid>(Grid, this, Tilemap.Get());
    }
    FigureGrid = std::make_shared<FFigureGrid>(Data->GetFigureSetData(), this);
    if (Flow != nullptr)
    {
        // Init comes after both grids are made, since it is handed them, and before StartGame
        // calls Start. The tilemap grid may be null here.
        Flow->Init(TilemapGrid, FigureGrid);
    }
}

void AGame::StartGame()
{
    if (UISystem == nullptr)
    {
        return;
    }
    UISystem->CreateRootWidget();
    if (TilemapGrid == nullptr)
    {
        return;
    }
    // The cells are built before the flow starts, so the rules begin on a finished board.
    TilemapGrid->Build();
    LogDisplay("Vantor", "board of {} cells, {} x {}", TilemapGrid->GetCells().Num(),
               TilemapGrid->GetSize().X, TilemapGrid->GetSize().Y);
    if (Flow == nullptr)
    {
        return;
    }
    Flow->Start();
    if (FigureGrid == nullptr)
    {
        return;
    }
    // The figures' debug effect follows the debug grid's switch; the figure grid unbinds it when it goes.
    UDebugSubsystem* Debug = GetDebugSubsystem(this);
    if (Debug != nullptr)
    {
        // The listener is a raw pointer, so the binding must not outlive the figure grid; that is
        // why the grid itself keeps the handle.
        FigureGrid->DebugGridHandle =
            Debug->OnDebugGridChanged.AddRaw(FigureGrid.get(), &FFigureGrid::SetDebugEffectOnFigures);
        // The delegate reports later changes only, so the switch's present state is applied once
        // by hand.
        FigureGrid->SetDebugEffectOnFigures(Debug->bDebugGridEnabled);
    }
}
