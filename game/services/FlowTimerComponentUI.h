#pragma once

class UObject;

// A widget that shows the seconds left of the match implements this; its events do nothing unless it
// overrides them.
class IFlowTimerComponentUI
{
public:
    virtual ~IFlowTimerComponentUI() = default;
    virtual void SetTime(float /*NewTime*/) {}
};

// Calls the events of IFlowTimerComponentUI on widgets held as plain objects; a widget without the interface
// gets nothing.
class UFlowTimerComponentUI
{
public:
    using FNative = IFlowTimerComponentUI;
    static bool Implements(const UObject* Widget);
    static void Execute_SetTime(UObject* Widget, float NewTime);
};
