#include "game/rules/DestroyComponent.h"

#include "game/data/DestroyComponentData.h"
#include "world/Actor.h"

FDestroyComponent::FDestroyComponent(UDestroyComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FDestroyComponent::~FDestroyComponent() = default;

void FDestroyComponent::Init() {}

void FDestroyComponent::DestroyFigures(const std::vector<AFigure*>&, EDestroyContext, std::optional<float>,
                                       std::optional<float>)
{
}

void FDestroyComponent::DestroyFiguresNow(const std::vector<FFigureRef>&, EDestroyContext,
                                          std::optional<float>)
{
}

void FDestroyComponent::FinishDestroyGroup(const FDestroyGroup&) {}

void FDestroyComponent::SpawnDestroyEffects(const std::vector<AFigure*>&, EDestroyContext) {}

void FDestroyComponent::OnDestroyDelayElapsed(const FDestroyGroup&) {}

void FDestroyComponent::OnDestroyGroupElapsed(const FDestroyGroup&) {}
