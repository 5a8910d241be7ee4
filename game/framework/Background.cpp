/*
 * Shows the theme's picture behind the board and keeps it covering the view. Beginning play puts
 * the texture on the sprite first, because the scale is worked out from the sprite's bounds, and
 * then fits it once. From then on each viewport resize runs the same fit, until end of play drops
 * the subscription.
 */
#include "game/framework/Background.h"

#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/data/SceneHelpers.h"
#include "game/data/ThemeData.h"
#include "paper2d/PaperSpriteComponent.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/SceneComponent.h"

#include <algorithm>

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
    // With no collision, overlaps or stepping up, the picture stays out of pointer traces and
    // physics.
    BackgroundSprite->SetCollisionProfileName("NoCollision");
}

void ABackground::BeginPlay()
{
    Super::BeginPlay();
    const UGameData* Data = GetGameData();
    // Without game data or a theme the sprite keeps the picture it already has, and is still
    // fitted below.
    if (Data != nullptr && Data->GetThemeData() != nullptr)
    {
        SetSpriteTexture(Data->GetThemeData()->GetBackgroundTexture(), BackgroundSprite, MaterialInstance,
                         this);
    }
    CoverView();
    // The camera began play first (the level lists it first), so on a new size its view is fitted again
    // before the picture follows it.
    ViewportResized.Subscribe(this, &ABackground::OnViewportResized);
}

void ABackground::EndPlay(EEndPlayReason::Type Reason)
{
    // Dropped before the base ends play, so that no resize reaches an actor that is shutting down.
    ViewportResized.Reset();
    Super::EndPlay(Reason);
}

void ABackground::CoverView()
{
    const APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0);
    const std::optional<FViewProjection> View = IsValid(Player) ? Player->GetViewProjection() : std::nullopt;
    const FVector Picture = BackgroundSprite->CalcLocalBounds().GetExtent() * 2.f;
    // With no view, or with a picture of no size, the old scale stays; this also keeps the
    // divisions below from dividing by zero.
    if (!View || Picture.X <= 0.f || Picture.Z <= 0.f)
    {
        return;
    }
    const FIntPoint Viewport = UGameplayStatics::GetViewportSize(this);
    const float UnitsPerPixel = 1.f / View->GetPixelsPerWorldUnit();
    // The larger ratio wins, so the other side overhangs instead of leaving a gap. At one pixel
    // per unit, a 1600x1200 viewport and a 1920x1080 picture give 0.83 and 1.11; 1.11 makes the
    // picture about 2133x1200.
    const float Scale = std::max(static_cast<float>(Viewport.X) * UnitsPerPixel / Picture.X,
                                 static_cast<float>(Viewport.Y) * UnitsPerPixel / Picture.Z);
    // The sprite lies in the XZ plane, so Y, its depth, stays at 1.
    SetActorScale3D({Scale, 1.f, Scale});
}

void ABackground::OnViewportResized(FIntPoint)
{
    CoverView();
}
