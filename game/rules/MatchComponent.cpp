#include "game/rules/MatchComponent.h"

#include "game/data/MatchComponentData.h"
#include "game/rules/ComboComponent.h"
#include "world/Actor.h"

FMatchComponent::FMatchComponent(UMatchComponentData* InData, AActor* InOwner) : Owner(InOwner), Data(InData)
{
}

FMatchComponent::~FMatchComponent() = default;

void FMatchComponent::Init() {}

void FMatchComponent::CheckMatches(const std::vector<AFigure*>&) {}

std::vector<AFigure*> FMatchComponent::FindMatchLine(AFigure*, int32, const FFigureMap&)
{
    return {};
}
