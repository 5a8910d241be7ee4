#pragma once

#include "core/Class.h"

// The person at the machine, as the player controller that serves them sees it.
class ULocalPlayer : public UObject
{
    DECLARE_CLASS(ULocalPlayer, UObject)
};
