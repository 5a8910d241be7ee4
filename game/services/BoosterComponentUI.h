#pragma once

#include "core/CoreTypes.h"

class UBoosterUINotifier;

class UObject;

// A widget that shows the boosters: their uses, selection and the notifier that takes their clicks implements
// this; its events do nothing unless it overrides them.
class IBoosterComponentUI
{
public:
    virtual ~IBoosterComponentUI() = default;
    virtual void InitBooster(int32 /*Id*/, int32 /*Num*/) {}
    virtual void InitUINotifier(UBoosterUINotifier* /*Notifier*/) {}
    virtual void NotifyBoosterSelect(int32 /*Id*/) {}
    virtual void NotifyBoosterDeselect(int32 /*Id*/) {}
    virtual void NotifyBoosterUsed(int32 /*Id*/, int32 /*NumLeft*/) {}
};

// Calls the events of IBoosterComponentUI on widgets held as plain objects; a widget without the interface
// gets nothing.
class UBoosterComponentUI
{
public:
    using FNative = IBoosterComponentUI;
    static bool Implements(const UObject* Widget);
    static void Execute_InitBooster(UObject* Widget, int32 Id, int32 Num);
    static void Execute_InitUINotifier(UObject* Widget, UBoosterUINotifier* Notifier);
    static void Execute_NotifyBoosterSelect(UObject* Widget, int32 Id);
    static void Execute_NotifyBoosterDeselect(UObject* Widget, int32 Id);
    static void Execute_NotifyBoosterUsed(UObject* Widget, int32 Id, int32 NumLeft);
};
