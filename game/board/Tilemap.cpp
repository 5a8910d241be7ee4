#include "game/board/Tilemap.h"

#include "game/services/TilemapUI.h"
#include "game/services/UISubsystem.h"
#include "paper2d/PaperTileMapComponent.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/SceneComponent.h"

IMPLEMENT_CLASS(ATilemap, "/Script/Vantor.Tilemap")
void ATilemap::DescribeClass(TClassBuilder<ATilemap>&) {}

ATilemap::ATilemap()
{
    PrimaryActorTick.bCanEverTick = false;
    PrimaryActorTick.bStartWithTickEnabled = false;
    SceneRoot = CreateDefaultSubobject<USceneComponent>("SceneRoot");
    SceneRoot->SetMobility(EComponentMobility::Movable);
    SetRootComponent(SceneRoot);
    TileMap = CreateDefaultSubobject<UPaperTileMapComponent>("Tilemap");
    TileMap->SetupAttachment(SceneRoot);
    TileMap->SetMobility(EComponentMobility::Movable);
    TileMap->SetGenerateOverlapEvents(false);
    TileMap->CanCharacterStepUpOn = ECB_No;
    TileMap->SetCollisionProfileName("NoCollision");
}

void ATilemap::BeginPlay()
{
    Super::BeginPlay();
    InitializeTilemapWidgets();
    // The camera began play first (the level lists it first) and so hears of a new size first: by the
    // time the board is projected again, the view fits the new size.
    ViewportResized.Subscribe(this, &ATilemap::OnViewportResized);
}

void ATilemap::EndPlay(EEndPlayReason::Type Reason)
{
    ViewportResized.Reset();
    Super::EndPlay(Reason);
}

void ATilemap::InitializeTilemapWidgets()
{
    FVector Centre;
    FVector Extent;
    GetActorBounds(false, Centre, Extent, false);
    for (UUserWidget* Widget : UUISubsystem::GetWidgets<UTilemapUI>(this))
    {
        // Without a player or a projection the widget still hears of the board, at the screen's origin.
        FVector2D Position;
        APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0);
        if (Player != nullptr && !Player->IsPendingKill())
        {
            Player->ProjectWorldLocationToScreen(Centre, Position, false);
        }
        UTilemapUI::Execute_InitializeTilemap(Widget, Position);
    }
}

void ATilemap::OnViewportResized(FIntPoint)
{
    InitializeTilemapWidgets();
}
