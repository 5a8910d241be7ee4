#include "game/rules/InputReactComponent.h"

#include "game/data/InputReactComponentData.h"
#include "world/Actor.h"

FInputReactComponent::FInputReactComponent(UInputReactComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FInputReactComponent::~FInputReactComponent() = default;

void FInputReactComponent::Init() {}

void FInputReactComponent::Start() {}

void FInputReactComponent::OnFigureSpawned(AFigure*) {}

void FInputReactComponent::OnPointerPressed(EInputEvent) {}

void FInputReactComponent::OnPressFigure(AFigure*) {}

void FInputReactComponent::OnReleaseFigure(AFigure*) {}

void FInputReactComponent::UpdateHover() {}

void FInputReactComponent::UpdateDrag() {}

void FInputReactComponent::ProcessInput(AFigure*, std::optional<FVector2D>) {}

ECommonDirection FInputReactComponent::GetDirectionToCursor(AFigure*) const
{
    return ECommonDirection::Down;
}
