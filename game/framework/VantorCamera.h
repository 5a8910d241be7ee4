#pragma once

#include "world/CameraActor.h"

// The game's orthographic camera; DesiredHeight is the height of the visible area in world units.
class AVantorCamera : public ACameraActor
{
    DECLARE_CLASS(AVantorCamera, ACameraActor)
public:
    AVantorCamera();

    float GetDesiredHeight() const { return DesiredHeight; }

private:
    float DesiredHeight = 1080.f;
};
