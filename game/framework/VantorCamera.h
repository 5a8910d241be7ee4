#pragma once

#include "world/CameraActor.h"

// The game's orthographic camera; DesiredHeight is the height of the visible area in world units.
class AVantorCamera : public ACameraActor
{
    DECLARE_CLASS(AVantorCamera, ACameraActor)
public:
    AVantorCamera();
    // Becomes the player's view and sizes the view so that DesiredHeight world units span the screen.
    void BeginPlay() override;

    float GetDesiredHeight() const { return DesiredHeight; }

private:
    float DesiredHeight = 1080.f;
};
