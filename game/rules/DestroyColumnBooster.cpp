/*
 * Destroys the figures whose screen rectangle spans the pointer's X, at whatever height they are.
 * GetColumnFigures does the search and leaves its result in the Column member; CanUse only tests
 * whether it is empty, while Use searches again, hands the figures to the shared closing sequence
 * of FBooster and then spawns one particle for the column.
 */
#include "game/rules/DestroyColumnBooster.h"

#include "fx/FXStatics.h"
#include "fx/ParticleSystemComponent.h"
#include "game/board/FigureGrid.h"
#include "game/board/ScreenSpace.h"
#include "game/data/BoosterDestroyColumnData.h"
#include "game/data/Figure.h"
#include "game/data/SceneHelpers.h"
#include "game/data/SoundThemeData.h"
#include "game/rules/DestroyComponent.h"
#include "world/Actor.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/SceneComponent.h"
#include "world/ViewProjection.h"

#include <limits>
#include <optional>

namespace
{
// What a figure that is going spans: no X at all.
const FScreenRect NoColumn{{std::numeric_limits<float>::infinity(), 0.f},
                           {-std::numeric_limits<float>::infinity(), 0.f}};
} // namespace

FDestroyColumnBooster::FDestroyColumnBooster(int32 InId, UBoosterData* InData, AActor* InOwner,
                                             std::weak_ptr<FFigureGrid> InFigureGrid,
                                             std::weak_ptr<FGrid> InGrid)
    : FBooster(InId, InData, InOwner, std::move(InFigureGrid)), Grid(std::move(InGrid))
{
}

void FDestroyColumnBooster::Use(const FVector2D& Pointer)
{
    const auto* ColumnData = Cast<UBoosterDestroyColumnData>(Data.Get());
    const std::shared_ptr<FDestroyComponent> Destroy = DestroyComponent.lock();
    // The search stands last, so it runs only when the rest is in place. It also fills Column, and
    // its not being empty is what makes Column.front() below valid.
    if (ColumnData == nullptr || FigureGrid.expired() || Grid.expired() || Destroy == nullptr ||
        GetColumnFigures(Pointer).empty())
    {
        return;
    }
    // The location is read before the figures are destroyed. The first figure found stands for the
    // whole column, also when the pointer lies where two columns meet.
    const USceneComponent* Root = Column.front()->GetRootComponent();
    const float ColumnX = Root != nullptr ? Root->GetComponentLocation().X : 0.f;
    DestroyWithEffects(*Destroy, Column, EDestroyContext::Booster2, 0.f, ColumnData->GetDestroyDelay(),
                       &USoundThemeData::GetBoosterCrystalSound);
    SpawnColumnParticle(Pointer, ColumnX);
}

bool FDestroyColumnBooster::CanUse(const FVector2D& Pointer)
{
    return !FigureGrid.expired() && !GetColumnFigures(Pointer).empty();
}

const std::vector<AFigure*>& FDestroyColumnBooster::GetColumnFigures(const FVector2D& Pointer)
{
    // Each call refills the same member and returns a reference to it, so a result must not be
    // kept across another call.
    Column.clear();
    const std::shared_ptr<FFigureGrid> Board = FigureGrid.lock();
    const APlayerController* Player = UGameplayStatics::GetPlayerController(Owner.Get(), 0);
    // The view is projected once for all figures; without one no figure is on screen.
    const std::optional<FViewProjection> Projection =
        IsValid(Player) ? Player->GetViewProjection() : std::nullopt;
    if (Board == nullptr || !Projection)
    {
        return Column;
    }
    // Only the pointer's X counts: a figure between two columns belongs to both, one on a shared edge too.
    for (const auto& [Figure, Cell] : Board->Figures)
    {
        const FScreenRect Rect = IsValid(Figure) ? GetActorScreenRect(*Figure, *Projection) : NoColumn;
        // Both ends are inclusive: with neighbours spanning 100 to 164 and 164 to 228, a pointer
        // at X 164 takes both. The infinite bounds of NoColumn fail this test for every finite X.
        if (Rect.Min.X <= Pointer.X && Pointer.X <= Rect.Max.X)
        {
            Column.push_back(Figure);
        }
    }
    return Column;
}

void FDestroyColumnBooster::SpawnColumnParticle(const FVector2D& Pointer, float ColumnX) const
{
    const auto* ColumnData = Cast<UBoosterDestroyColumnData>(Data.Get());
    AActor* Game = Owner.Get();
    if (ColumnData == nullptr || Game == nullptr || ColumnData->GetParticleCascade().IsNull())
    {
        return;
    }
    FVector World;
    FVector Direction;
    // Only Y and Z of the deprojected point are used below; X comes from the figure, which centres
    // the effect on the column's own position instead of on the pointer.
    UGameplayStatics::DeprojectScreenToWorld(UGameplayStatics::GetPlayerController(Game, 0), Pointer, World,
                                             Direction);
    UParticleSystemComponent* Particle = UFXStatics::SpawnEmitterAtLocation(
        Game, ColumnData->GetParticleCascade().LoadSynchronous(), {ColumnX, World.Y, World.Z}, FRotator(),
        FVector(1.f, 1.f, 1.f), true, EPSCPoolMethod::AutoRelease, true);
    ApplyTranslucentLayer(Particle, ETranslucentLayer::ExplosionFront2);
}
