#include "game/rules/FallingComponent.h"

#include "game/data/FigureFallingComponentData.h"
#include "world/Actor.h"

FFallingComponent::FFallingComponent(UFigureFallingComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FFallingComponent::~FFallingComponent() = default;

void FFallingComponent::Tick(float) {}

void FFallingComponent::ProcessCell(FIntPoint) {}

bool FFallingComponent::FindFallTarget(FIntPoint, FIntPoint&) const
{
    return false;
}

void FFallingComponent::StartFalling(AFigure*, const FVector&) {}

float FFallingComponent::GetStartSpeed(AFigure*) const
{
    return 0.f;
}

void FFallingComponent::UpdateSpeed(float) {}

void FFallingComponent::UpdateFalling(float) {}

bool FFallingComponent::IsLowerRow(const AFigure*, const AFigure*) const
{
    return false;
}

void FFallingComponent::OnFallenStateElapsed(const FFallenStateEntry&) {}

void FFallingComponent::RemoveFigure(AFigure*) {}
