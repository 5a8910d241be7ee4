#pragma once

#include "core/Object.h"

// The widget interfaces' dispatch: a widget receives an event when its class implements the native
// interface; a widget that is going (pending kill) receives nothing, even when a caller still holds it
// from a lookup made before it went.
template <class TNative> TNative* GetWidgetInterface(UObject* Widget)
{
    return Widget != nullptr && !Widget->IsPendingKill() ? dynamic_cast<TNative*>(Widget) : nullptr;
}

template <class TNative> bool ImplementsWidgetInterface(const UObject* Widget)
{
    return dynamic_cast<const TNative*>(Widget) != nullptr;
}
