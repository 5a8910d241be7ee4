/*
 * Forwards booster events to widgets known only as UObject pointers. Each Execute function looks
 * up the widget's IBoosterComponentUI side and calls the virtual of the same name with the
 * arguments unchanged. When the lookup gives null the event is dropped without a message, so a
 * caller that must know asks Implements first.
 */
#include "game/services/BoosterComponentUI.h"

#include "game/services/WidgetInterface.h"

bool UBoosterComponentUI::Implements(const UObject* Widget)
{
    return ImplementsWidgetInterface<IBoosterComponentUI>(Widget);
}

void UBoosterComponentUI::Execute_InitBooster(UObject* Widget, int32 Id, int32 Num)
{
    // The looked-up pointer lives only for this call, so no event depends on an earlier one here.
    if (auto* Native = GetWidgetInterface<IBoosterComponentUI>(Widget))
    {
        Native->InitBooster(Id, Num);
    }
}

void UBoosterComponentUI::Execute_InitUINotifier(UObject* Widget, UBoosterUINotifier* Notifier)
{
    if (auto* Native = GetWidgetInterface<IBoosterComponentUI>(Widget))
    {
        Native->InitUINotifier(Notifier);
    }
}

void UBoosterComponentUI::Execute_NotifyBoosterSelect(UObject* Widget, int32 Id)
{
    if (auto* Native = GetWidgetInterface<IBoosterComponentUI>(Widget))
    {
        Native->NotifyBoosterSelect(Id);
    }
}

void UBoosterComponentUI::Execute_NotifyBoosterDeselect(UObject* Widget, int32 Id)
{
    if (auto* Native = GetWidgetInterface<IBoosterComponentUI>(Widget))
    {
        Native->NotifyBoosterDeselect(Id);
    }
}

void UBoosterComponentUI::Execute_NotifyBoosterUsed(UObject* Widget, int32 Id, int32 NumLeft)
{
    if (auto* Native = GetWidgetInterface<IBoosterComponentUI>(Widget))
    {
        Native->NotifyBoosterUsed(Id, NumLeft);
    }
}
