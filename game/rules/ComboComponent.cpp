#include "game/rules/ComboComponent.h"

#include "game/data/ComboComponentData.h"
#include "world/Actor.h"

FComboComponent::FComboComponent(UComboComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner), ComboCountdown(InData != nullptr ? InData->GetStartComboCount() : 0)
{
}

FComboComponent::~FComboComponent() = default;

void FComboComponent::SetCombo(int32) {}

void FComboComponent::SetComboAccumulated(int32) {}

int32 FComboComponent::GetMaxCombo() const
{
    const UComboComponentData* Settings = Data.Get();
    return Settings != nullptr ? Settings->GetMaxCombo() : 0;
}
