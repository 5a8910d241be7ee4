#pragma once

#include "core/Name.h"

// How a force-feedback effect is played on a controller.
struct FForceFeedbackParameters
{
    // Names the playback, so that it can be stopped by name.
    FName Tag;
    bool bLooping = false;
    bool bIgnoreTimeDilation = false;
    bool bPlayWhilePaused = false;
};
