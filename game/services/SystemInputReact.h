#pragma once

class UObject;

// A widget that reacts to the back key (Escape, or the back button of a phone) implements this; its event
// does nothing unless it overrides it.
class ISystemInputReact
{
public:
    virtual ~ISystemInputReact() = default;
    virtual void PressBackButton() {}
};

// Calls the events of ISystemInputReact on widgets held as plain objects; a widget without the interface gets
// nothing.
class USystemInputReact
{
public:
    using FNative = ISystemInputReact;
    static bool Implements(const UObject* Widget);
    static void Execute_PressBackButton(UObject* Widget);
};
