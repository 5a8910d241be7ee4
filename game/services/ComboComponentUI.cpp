/*
 * Passes combo values to a widget through its IComboComponentUI side, looked up anew for each
 * call; the current and the accumulated combo travel as separate events, each with its own
 * maximum.
 */
#include "game/services/ComboComponentUI.h"

#include "game/services/WidgetInterface.h"

bool UComboComponentUI::Implements(const UObject* Widget)
{
    return ImplementsWidgetInterface<IComboComponentUI>(Widget);
}

void UComboComponentUI::Execute_SetCombo(UObject* Widget, int32 NewCombo, int32 MaxCombo)
{
    if (auto* Native = GetWidgetInterface<IComboComponentUI>(Widget))
    {
        Native->SetCombo(NewCombo, MaxCombo);
    }
}

void UComboComponentUI::Execute_SetComboAccumulated(UObject* Widget, int32 NewCombo, int32 MaxCombo)
{
    if (auto* Native = GetWidgetInterface<IComboComponentUI>(Widget))
    {
        Native->SetComboAccumulated(NewCombo, MaxCombo);
    }
}
