/*
 * Forwards the first player's force feedback to the gamepad, staying silent while it remains at
 * zero.
 */
#include "runtime/RumbleOutput.h"

#include "backend/PlatformBackend.h"
#include "world/PlayerController.h"
#include "world/World.h"

void FRumbleOutput::Update(const UWorld* World, IPlatformBackend& Backend)
{
    // Without a world or player the values are zero, so a running rumble gets stopped.
    const APlayerController* Player = World != nullptr ? World->GetFirstPlayerController() : nullptr;
    const FForceFeedbackValues Values =
        Player != nullptr ? Player->GetForceFeedbackValues() : FForceFeedbackValues();
    if (Values.IsZero() && Sent.IsZero())
    {
        return;
    }
    Backend.PlayRumble(Values.LargeMotor, Values.SmallMotor, Values.IsZero() ? 0.f : LeaseSeconds);
    Sent = Values;
}
