#pragma once

#include "core/CoreTypes.h"

class UObject;

// A widget that shows the current and the accumulated combo implements this; its events do nothing unless it
// overrides them.
class IComboComponentUI
{
public:
    virtual ~IComboComponentUI() = default;
    virtual void SetCombo(int32 /*NewCombo*/, int32 /*MaxCombo*/) {}
    virtual void SetComboAccumulated(int32 /*NewCombo*/, int32 /*MaxCombo*/) {}
};

// Calls the events of IComboComponentUI on widgets held as plain objects; a widget without the interface gets
// nothing.
class UComboComponentUI
{
public:
    using FNative = IComboComponentUI;
    static bool Implements(const UObject* Widget);
    static void Execute_SetCombo(UObject* Widget, int32 NewCombo, int32 MaxCombo);
    static void Execute_SetComboAccumulated(UObject* Widget, int32 NewCombo, int32 MaxCombo);
};
