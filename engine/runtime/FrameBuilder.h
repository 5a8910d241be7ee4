#pragma once

#include "backend/FrameDescription.h"
#include "core/MathTypes.h"

class UWorld;

// What the world shows this frame, in drawing order, for a viewport of ViewportSize pixels. A missing world
// shows the clear colour alone.
FFrameDescription BuildFrameDescription(UWorld* World, FIntPoint ViewportSize);
