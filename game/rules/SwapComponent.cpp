#include "game/rules/SwapComponent.h"

#include "game/data/SwapComponentData.h"
#include "world/Actor.h"

FSwapComponent::FSwapComponent(USwapComponentData* InData, AActor* InOwner) : Data(InData), Owner(InOwner) {}

FSwapComponent::~FSwapComponent() = default;

bool FSwapComponent::IsSwapping() const
{
    return Owner.IsValid() && (!SwapQueue.empty() || !FailedSwapQueue.empty());
}

bool FSwapComponent::CanSwap(AFigure*, AFigure*, int32) const
{
    return false;
}

bool FSwapComponent::HasPossibleMove(AFigure*, int32) const
{
    return false;
}

void FSwapComponent::StartSwap(AFigure*, AFigure*) {}

void FSwapComponent::SwapFail(AFigure*, const FVector&, std::optional<AFigure*>) {}

void FSwapComponent::FinishSwap(const FSwapRecord&) {}
