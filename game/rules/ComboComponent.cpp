/*
 * Counts matches into two combos and shows them on the combo widgets. CountMatch drives both
 * setters, which store first and then inform; the accumulated one also broadcasts to listeners.
 */
#include "game/rules/ComboComponent.h"

#include "game/data/ComboComponentData.h"
#include "game/data/SoundThemeData.h"
#include "game/rules/ThemeSound.h"
#include "game/services/ComboComponentUI.h"
#include "game/services/UISubsystem.h"
#include "world/Actor.h"

FComboComponent::FComboComponent(UComboComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner), ComboCountdown(InData != nullptr ? InData->GetStartComboCount() : 0)
{
}

FComboComponent::~FComboComponent() = default;

void FComboComponent::SetCombo(int32 Value)
{
    CurrentCombo = Value;
    UUISubsystem::GetWidgets<UComboComponentUI>(Owner.Get(), Widgets);
    for (UUserWidget* Widget : Widgets)
    {
        UComboComponentUI::Execute_SetCombo(Widget, Value, GetMaxCombo());
    }
}

void FComboComponent::SetComboAccumulated(int32 Value)
{
    AccumulatedCombo = Value;
    UUISubsystem::GetWidgets<UComboComponentUI>(Owner.Get(), Widgets);
    for (UUserWidget* Widget : Widgets)
    {
        UComboComponentUI::Execute_SetComboAccumulated(Widget, Value, GetMaxCombo());
    }
    OnAccumulatedComboChanged.Broadcast(Value, GetMaxCombo());
}

void FComboComponent::CountMatch()
{
    // With a countdown of 2, the first two matches only lower it and the third is the first to
    // raise the combos.
    if (ComboCountdown > 0)
    {
        --ComboCountdown;
        return;
    }
    const int32 MaxCombo = GetMaxCombo();
    // Without data the cap is 0, so this returns at once and no combo rises.
    if (CurrentCombo >= MaxCombo)
    {
        return;
    }
    SetCombo(CurrentCombo + 1);
    if (AccumulatedCombo < MaxCombo)
    {
        SetComboAccumulated(AccumulatedCombo + 1);
        // AccumulatedCombo is already raised here: with a cap of 5, the step from 4 to 5 plays the
        // max sound.
        PlayThemeSound(Owner.Get(), AccumulatedCombo == MaxCombo ? &USoundThemeData::GetComboMaxSound
                                                                 : &USoundThemeData::GetComboIncreasedSound);
    }
}

int32 FComboComponent::GetMaxCombo() const
{
    const UComboComponentData* Settings = Data.Get();
    return Settings != nullptr ? Settings->GetMaxCombo() : 0;
}
