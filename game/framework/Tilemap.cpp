/*
 * Builds an actor that only displays a tile map: a movable scene root with the tile map component
 * attached, and no ticking.
 */
#include "game/framework/Tilemap.h"

#include "paper2d/PaperTileMapComponent.h"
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
    // Together with the two settings above, this keeps the tiles from blocking, overlapping or
    // catching pointer traces meant for other actors.
    TileMap->SetCollisionProfileName("NoCollision");
}
