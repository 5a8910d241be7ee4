#include "game/framework/Background.h"

#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/data/SceneHelpers.h"
#include "game/data/ThemeData.h"
#include "paper2d/PaperSpriteComponent.h"
#include "world/SceneComponent.h"

IMPLEMENT_CLASS(ABackground, "/Script/Vantor.Background")
void ABackground::DescribeClass(TClassBuilder<ABackground>&) {}

ABackground::ABackground()
{
    PrimaryActorTick.bCanEverTick = false;
    PrimaryActorTick.bStartWithTickEnabled = false;
    SceneRoot = CreateDefaultSubobject<USceneComponent>("SceneRoot");
    SceneRoot->SetMobility(EComponentMobility::Movable);
    SetRootComponent(SceneRoot);
    BackgroundSprite = CreateDefaultSubobject<UPaperSpriteComponent>("BackgroundSprite");
    BackgroundSprite->SetupAttachment(SceneRoot);
    BackgroundSprite->SetMobility(EComponentMobility::Movable);
    BackgroundSprite->SetGenerateOverlapEvents(false);
    BackgroundSprite->CanCharacterStepUpOn = ECB_No;
    BackgroundSprite->SetCollisionProfileName("NoCollision");
}

void ABackground::BeginPlay()
{
    Super::BeginPlay();
    const UGameData* Data = GetGameData();
    if (Data != nullptr && Data->GetThemeData() != nullptr)
    {
        SetSpriteTexture(Data->GetThemeData()->GetBackgroundTexture(), BackgroundSprite, MaterialInstance,
                         this);
    }
}
