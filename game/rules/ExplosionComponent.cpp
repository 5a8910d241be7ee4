#include "game/rules/ExplosionComponent.h"

#include "game/data/ExplosionComponentData.h"
#include "world/Actor.h"

FExplosionComponent::FExplosionComponent(UExplosionComponentData* InData, AActor* InOwner)
    : Owner(InOwner), Data(InData)
{
}

FExplosionComponent::~FExplosionComponent() = default;

void FExplosionComponent::Init() {}

void FExplosionComponent::AddPendingExplosion(AFigure* Figure)
{
    PendingExplosions.push_back(Figure);
}

void FExplosionComponent::Explode(AFigure*) {}
