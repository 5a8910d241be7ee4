#pragma once

#include "world/ForceFeedbackValues.h"

class IPlatformBackend;
class UWorld;

// Hands the force feedback of the world's first player to the backend's rumble, once a frame: the motor
// values while any motor runs, each for a short lease that the next frame renews, so that a game that stops
// sending (a stalled frame, a crash) soon leaves the gamepad still; and one stop when they fall to zero.
class FRumbleOutput
{
public:
    // How long one frame's values last on the gamepad unless the next frame renews them.
    static constexpr float LeaseSeconds = 0.25f;

    void Update(const UWorld* World, IPlatformBackend& Backend);

private:
    FForceFeedbackValues Sent;
};
