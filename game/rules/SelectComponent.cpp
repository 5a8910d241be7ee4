#include "game/rules/SelectComponent.h"

#include "game/data/Figure.h"
#include "game/data/SelectComponentData.h"

FSelectComponent::FSelectComponent(USelectComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FSelectComponent::~FSelectComponent() = default;

void FSelectComponent::Select(AFigure*) {}

void FSelectComponent::Deselect() {}
