/*
 * Runs a destroy in two stages on records that name each figure together with its life.
 * DestroyFigures keeps the figures that are on the board and either parks them in
 * DelayedDestroyGroups or passes them on to DestroyFiguresNow. That method starts the effect,
 * queues chained explosions, spawns particles and adds a record to DestroyGroups. When the
 * record's time is over, FinishDestroyGroup resets the figures and returns them to the pool. Both
 * later stages test the lives again, because overlapping requests may name the same figure and the
 * first to finish has already pooled it.
 */
#include "game/rules/DestroyComponent.h"

#include "fx/FXSystemComponent.h"
#include "game/board/FigureGrid.h"
#include "game/data/DestroyComponentData.h"
#include "game/data/Figure.h"
#include "game/data/FigureBehaviorData.h"
#include "game/data/FigureData.h"
#include "game/data/FigureVisualData.h"
#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/data/SceneData.h"
#include "game/data/SceneHelpers.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/Feedback.h"
#include "game/rules/SelectComponent.h"
#include "world/BoxComponent.h"

#include <algorithm>

namespace
{
// Figure itself is not tested for null: the caller passes only figures whose record is still
// current. A missing kind or behaviour means an ordinary figure.
bool IsExplodeFigure(const AFigure* Figure)
{
    const UFigureData* Kind = Figure->GetData();
    const UFigureBehaviorData* Behavior = Kind != nullptr ? Kind->GetBehavior() : nullptr;
    return Behavior != nullptr && Behavior->GetSelectEvent() == ESelectBehaviorEvent::Explode;
}

// The result points into Visual, so it is usable only as long as Visual is. A context outside the
// listed cases gives null, which the caller takes as no particles.
const std::vector<FFigureParticleInfo>* ParticlesFor(const UFigureVisualData& Visual, EDestroyContext Context)
{
    switch (Context)
    {
    case EDestroyContext::Default:
        return &Visual.GetParticleOnDestroy();
    case EDestroyContext::Explode:
        return &Visual.GetParticleOnExplode();
    case EDestroyContext::ExplodeAll:
        return &Visual.GetParticleOnExplodeAll();
    case EDestroyContext::Booster1:
        return &Visual.GetParticleOnBooster1();
    case EDestroyContext::Booster2:
        return &Visual.GetParticleOnBooster2();
    }
    return nullptr;
}

FVector RootLocation(const AActor* Actor)
{
    const USceneComponent* Root = Actor->GetRootComponent();
    return Root != nullptr ? Root->GetComponentLocation() : FVector();
}

// The depth rule of the scene layers, for a component: Y from the layer's alignment, X and Z kept.
void ApplySceneLayerDepth(USceneComponent* Component, ESceneLayer Layer)
{
    const UGameData* Game = GetGameData();
    const USceneData* Scene = Game != nullptr ? Game->GetSceneData() : nullptr;
    const float* Depth = Scene != nullptr ? Scene->GetAlignment().Find(Layer) : nullptr;
    // Without game data, scene data or an entry for this layer, the component stays at the depth
    // where it was spawned.
    if (Depth == nullptr)
    {
        return;
    }
    const FVector Location = Component->GetComponentLocation();
    Component->SetWorldLocation({Location.X, *Depth, Location.Z});
}
} // namespace

FDestroyComponent::FDestroyComponent(UDestroyComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FDestroyComponent::~FDestroyComponent() = default;

// Takes the rules as the registry holds them at this moment, so they have to be registered before
// this runs. DestroyFigures does nothing without the select rule, while a missing falling or
// explosion rule only drops its own step.
void FDestroyComponent::Init()
{
    const FComponentRegistry& Registry = FComponentRegistry::Get();
    SelectComponent = Registry.SelectComponent;
    FallingComponent = Registry.FallingComponent;
    ExplosionComponent = Registry.ExplosionComponent;
}

// With the data gone the effect lasts no time, and a group then runs for its extra time alone.
float FDestroyComponent::GetDestroyTime() const
{
    const UDestroyComponentData* Settings = Data.Get();
    return Settings != nullptr ? Settings->GetDestroyTime() : 0.f;
}

void FDestroyComponent::DestroyFigures(const std::vector<AFigure*>& Figures, EDestroyContext Context,
                                       std::optional<float> Delay, std::optional<float> ExtraTime)
{
    const std::shared_ptr<FFigureGrid> Board = FigureGrid.lock();
    const std::shared_ptr<FSelectComponent> Select = SelectComponent.lock();
    if (Figures.empty() || Board == nullptr || Select == nullptr)
    {
        return;
    }
    // Only figures on the board can be destroyed: a pooled actor keeps its life serial until it is
    // reused, so a record naming it then would take the reused figure off the board.
    std::vector<FFigureRef>& Named = NamedFigures;
    Named.clear();
    for (AFigure* Figure : Figures)
    {
        if (IsValid(Figure) && Board->IsOnBoard(Figure))
        {
            Named.emplace_back(Figure);
        }
    }
    if (Named.empty())
    {
        return;
    }
    // The selection is dropped when the request is made, even if the destroy itself still waits,
    // so the player does not keep hold of a figure that is about to go.
    if (AFigure* Selected = Select->SelectedFigure.Get();
        Selected != nullptr && std::find(Figures.begin(), Figures.end(), Selected) != Figures.end())
    {
        Select->Deselect();
    }
    if (Delay.has_value() && *Delay > 0.f)
    {
        // The list is copied because NamedFigures is refilled by the next request. Timer and total
        // both start at the delay, and ExtraTime is only carried along: a delay of 0.5 with an
        // extra 0.2 waits 0.5 here, and the 0.2 counts once the destroy runs.
        DelayedDestroyGroups.push_back({Named, *Delay, *Delay, Context, ExtraTime});
        for (const FFigureRef& Ref : Named)
        {
            // Marks the figure as spoken for during the wait; the explosion rule reads this flag
            // to leave it out of a later score.
            Ref.Figure->SetPreDestroying(true);
        }
        return;
    }
    DestroyFiguresNow(Named, Context, ExtraTime);
}

void FDestroyComponent::DestroyFiguresNow(const std::vector<FFigureRef>& Figures, EDestroyContext Context,
                                          std::optional<float> ExtraTime)
{
    // A figure pooled since it was named is another figure now, or none: it is left alone.
    std::vector<FFigureRef> Current;
    Current.reserve(Figures.size());
    std::copy_if(Figures.begin(), Figures.end(), std::back_inserter(Current),
                 [](const FFigureRef& Ref) { return Ref.IsCurrent(); });
    if (Current.empty())
    {
        return;
    }
    const std::shared_ptr<FExplosionComponent> Explosion = ExplosionComponent.lock();
    // Without the explosion rule an explode figure is destroyed like any other.
    const std::vector<AFigure*>* Exploded = Explosion != nullptr ? &Explosion->InProgressFigures : nullptr;
    const float DestroyTime = GetDestroyTime();
    std::vector<AFigure*>& Chained = ChainedFigures;
    std::vector<AFigure*>& WithParticles = FiguresWithParticles;
    Chained.clear();
    WithParticles.clear();
    for (const FFigureRef& Ref : Current)
    {
        AFigure* Figure = Ref.Figure;
        // The explosion rule puts a figure into InProgressFigures before it asks for the destroy,
        // so the figure that is exploding is not queued again here. An explode figure caught in
        // another blast or hit by a booster is not in that list yet, and is chained.
        if (Exploded != nullptr && IsExplodeFigure(Figure) &&
            std::find(Exploded->begin(), Exploded->end(), Figure) == Exploded->end())
        {
            Chained.push_back(Figure);
        }
        // The waiting flag gives way to the running one, so a figure that came through a delay
        // does not carry both.
        Figure->SetPreDestroying(false);
        Figure->SetDestroying(true);
        Figure->SetDestroyingEffect(true, DestroyTime);
    }
    // Chained stays empty when the explosion rule is gone, so Explosion is not null inside this
    // loop. The call only queues the figure; its explosion runs later, when this method's shared
    // lists are no longer in use.
    for (AFigure* Figure : Chained)
    {
        Explosion->AddPendingExplosion(Figure);
    }
    // A chained explode figure shows the particles of its own explosion, not these.
    for (const FFigureRef& Ref : Current)
    {
        if (std::find(Chained.begin(), Chained.end(), Ref.Figure) == Chained.end())
        {
            WithParticles.push_back(Ref.Figure);
        }
    }
    SpawnDestroyEffects(WithParticles, Context);
    // The extra time keeps the figures on the board after the effect has ended: an effect of 0.3
    // with an extra 0.2 gives a group of 0.5. Current is moved into the record, so this has to
    // stay the last use of it.
    const float Time = DestroyTime + ExtraTime.value_or(0.f);
    DestroyGroups.push_back({std::move(Current), Time, Time, Context, ExtraTime});
}

void FDestroyComponent::FinishDestroyGroup(const FDestroyGroup& Group)
{
    if (Group.Figures.empty())
    {
        return;
    }
    // Set even if every figure below turns out to be pooled already.
    bGroupFinished = true;
    const std::shared_ptr<FFigureGrid> Board = FigureGrid.lock();
    const std::shared_ptr<FFallingComponent> Falling = FallingComponent.lock();
    const std::shared_ptr<FSelectComponent> Select = SelectComponent.lock();
    for (const FFigureRef& Ref : Group.Figures)
    {
        // Taken off the board once: by the first record that falls due, or by an earlier entry of this
        // one when the figure stands twice.
        if (!Ref.IsCurrent())
        {
            continue;
        }
        AFigure* Figure = Ref.Figure;
        if (Falling != nullptr)
        {
            Falling->RemoveFigure(Figure);
        }
        Figure->SetDestroying(false);
        Figure->SetDestroyingEffect(false, 0.f);
        Figure->UnbindInputEvents();
        Figure->SetActorHiddenInGame(true);
        if (UBoxComponent* Box = Figure->GetBoxCollision())
        {
            Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
        }
        Figure->SetFalling(false);
        Figure->SetFallenState(false);
        Figure->SetSwapping(false);
        // A later delayed request for it no longer names this life, so nothing would clear the flag.
        Figure->SetPreDestroying(false);
        Figure->DestroyFigureEffect();
        // DestroyFigures dropped the selection when the destroy was asked for, but the figure may
        // have been selected since; the selection must not keep pointing at a pooled actor.
        if (Select != nullptr && Select->SelectedFigure.Get() == Figure)
        {
            Select->Deselect();
        }
        // Pooling comes last, after the flags, effect and input are reset, so the figure enters
        // the pool with no trace of this life. Without a board it stays hidden but is not pooled.
        if (Board != nullptr)
        {
            Board->ReturnToPool(Figure);
        }
    }
}

void FDestroyComponent::SpawnDestroyEffects(const std::vector<AFigure*>& Figures, EDestroyContext Context)
{
    // The particles' world comes from the first live figure, whether it shows particles or not.
    const auto FirstLive =
        std::find_if(Figures.begin(), Figures.end(), [](const AFigure* Figure) { return IsValid(Figure); });
    if (FirstLive == Figures.end())
    {
        return;
    }
    const AFigure* WorldContext = *FirstLive;
    for (const AFigure* Figure : Figures)
    {
        const UFigureData* Kind = Figure != nullptr ? Figure->GetData() : nullptr;
        if (Kind == nullptr || Kind->GetVisual() == nullptr || Kind->GetBehavior() == nullptr)
        {
            continue;
        }
        const UFigureVisualData& Visual = *Kind->GetVisual();
        const std::vector<FFigureParticleInfo>* Particles = ParticlesFor(Visual, Context);
        if (Particles == nullptr)
        {
            continue;
        }
        const FLinearColor& Color = Visual.GetParticleColor();
        const FVector& Multiplier = Visual.GetParticleColorMultiplier();
        // Each colour channel is scaled by its own axis of the multiplier and alpha is kept: a red
        // of 0.5 with X at 4 gives 2.0.
        const FLinearColor Tinted(Color.R * Multiplier.X, Color.G * Multiplier.Y, Color.B * Multiplier.Z,
                                  Color.A);
        for (const FFigureParticleInfo& Info : *Particles)
        {
            UFXSystemComponent* Particle =
                SpawnParticle(WorldContext, Info.Particle, RootLocation(Figure), FVector(1.f, 1.f, 1.f));
            if (!IsValid(Particle))
            {
                continue;
            }
            Particle->SetColorParameter(Visual.GetParticleColorName(), Tinted);
            ApplyTranslucentLayer(Particle, Info.TranslucentLayer);
            // Runs after the spawn because it keeps the X and Z of the figure's root and replaces
            // only Y.
            ApplySceneLayerDepth(Particle, Info.SceneLayer);
        }
    }
}

// The wait is over and the destroy starts now. Figures pooled during the wait are dropped there,
// and the particles follow the context of the original request.
void FDestroyComponent::OnDestroyDelayElapsed(const FDestroyGroup& Group)
{
    DestroyFiguresNow(Group.Figures, Group.Context, Group.ExtraTime);
}

void FDestroyComponent::OnDestroyGroupElapsed(const FDestroyGroup& Group)
{
    FinishDestroyGroup(Group);
}
