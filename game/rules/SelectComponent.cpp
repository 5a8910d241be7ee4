/*
 * Keeps a weak reference to the selected figure and pairs each change with its effect and theme
 * sound. Select does not clear an earlier figure's effect, so Deselect has to run first.
 */
#include "game/rules/SelectComponent.h"

#include "game/data/Figure.h"
#include "game/data/SelectComponentData.h"
#include "game/data/SoundThemeData.h"
#include "game/rules/ThemeSound.h"

FSelectComponent::FSelectComponent(USelectComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FSelectComponent::~FSelectComponent() = default;

void FSelectComponent::Select(AFigure* Figure)
{
    if (!IsValid(Figure))
    {
        return;
    }
    SelectedFigure = Figure;
    Figure->SelectEffect(true);
    PlayThemeSound(Owner.Get(), &USoundThemeData::GetSelectSound);
}

void FSelectComponent::Deselect()
{
    // A figure that is gone leaves nothing to switch off, and no sound plays.
    AFigure* Figure = SelectedFigure.Get();
    if (Figure == nullptr)
    {
        return;
    }
    Figure->SelectEffect(false);
    SelectedFigure.Reset();
    PlayThemeSound(Owner.Get(), &USoundThemeData::GetDeselectSound);
}
