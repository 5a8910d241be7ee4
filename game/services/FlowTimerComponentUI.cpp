/*
 * Passes the match time to a widget's IFlowTimerComponentUI side, unrounded, and drops it when the
 * lookup finds none.
 */
#include "game/services/FlowTimerComponentUI.h"

#include "game/services/WidgetInterface.h"

bool UFlowTimerComponentUI::Implements(const UObject* Widget)
{
    return ImplementsWidgetInterface<IFlowTimerComponentUI>(Widget);
}

void UFlowTimerComponentUI::Execute_SetTime(UObject* Widget, float NewTime)
{
    if (auto* Native = GetWidgetInterface<IFlowTimerComponentUI>(Widget))
    {
        Native->SetTime(NewTime);
    }
}
