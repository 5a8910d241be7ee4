#include "game/rules/ScoreComponent.h"

#include "game/data/ScoreComponentData.h"
#include "world/Actor.h"

FScoreComponent::FScoreComponent(UScoreComponentData* InData, AActor* InOwner) : Data(InData), Owner(InOwner)
{
}

FScoreComponent::~FScoreComponent() = default;

void FScoreComponent::Start() {}

void FScoreComponent::OnMatch(const std::vector<AFigure*>&, int32) {}

void FScoreComponent::AddScore(int32, EScoreChangeContext, std::optional<FVector2D>) {}

void FScoreComponent::AddExplosionScore(AFigure*, const std::vector<AFigure*>&) {}

void FScoreComponent::AddFullExplosionScore(AFigure*, const std::vector<AFigure*>&) {}

int32 FScoreComponent::GetScoreResult() const
{
    return 0;
}
