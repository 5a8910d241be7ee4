#pragma once

#include "core/Class.h"

// The base of the widget classes that content writes.
class UUserWidget : public UObject
{
    DECLARE_CLASS(UUserWidget, UObject)
};
