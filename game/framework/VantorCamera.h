#pragma once

#include "world/CameraActor.h"
#include "world/ViewportResizedSubscription.h"

// The game's orthographic camera. DesiredHeight is the height of the visible area in world units; in a
// view too narrow for DesiredWidth world units at that height, the width wins and more height shows, so
// that a board DesiredWidth wide stays whole in a tall window.
class AVantorCamera : public ACameraActor
{
    DECLARE_CLASS(AVantorCamera, ACameraActor)
public:
    AVantorCamera();
    // Becomes the player's view, sizes the view to the screen's resolution and follows its changes.
    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type Reason) override;

    float GetDesiredHeight() const { return DesiredHeight; }

private:
    // OrthoWidth from the user settings' resolution; a resolution of zero keeps the width as it is.
    void FitViewToResolution();
    void OnViewportResized(FIntPoint Size);

    float DesiredHeight = 1080.f;
    // 0: the width follows the resolution alone.
    float DesiredWidth = 0.f;
    FViewportResizedSubscription ViewportResized;
};
