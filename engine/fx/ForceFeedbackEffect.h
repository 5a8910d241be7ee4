#pragma once

#include "core/Class.h"

// A rumble pattern played on the player's controller.
class UForceFeedbackEffect : public UObject
{
    DECLARE_CLASS(UForceFeedbackEffect, UObject)
};
