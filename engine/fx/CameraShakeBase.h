#pragma once

#include "core/Class.h"

// The base of camera-shake classes; content derives the shakes it plays from it.
class UCameraShakeBase : public UObject
{
    DECLARE_CLASS(UCameraShakeBase, UObject)
};
