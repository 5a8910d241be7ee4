/*
 * Reaches the native interface by a dynamic cast; the event call, unlike Implements, also passes
 * over pending-kill widgets.
 */
#include "game/services/SystemInputReact.h"

#include "game/services/WidgetInterface.h"

bool USystemInputReact::Implements(const UObject* Widget)
{
    return ImplementsWidgetInterface<ISystemInputReact>(Widget);
}

void USystemInputReact::Execute_PressBackButton(UObject* Widget)
{
    if (auto* Native = GetWidgetInterface<ISystemInputReact>(Widget))
    {
        Native->PressBackButton();
    }
}
