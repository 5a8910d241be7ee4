/*
 * Keeps at most one controller open and sends rumble to it. Device events drive Controller: an
 * added device is opened only while it is null, and removal of the open one makes it null again.
 */
#include "sdl/SdlGamepad.h"

#include "core/Log.h"

#include <algorithm>

FSdlGamepad::FSdlGamepad()
{
    bSubsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!bSubsystem)
    {
        LogWarning("Sdl", "no gamepad support: {}", SDL_GetError());
    }
}

FSdlGamepad::~FSdlGamepad()
{
    // The controller must be closed while its subsystem is still running.
    if (Controller != nullptr)
    {
        SDL_GameControllerClose(Controller);
    }
    if (bSubsystem)
    {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

// SDL gives cdevice.which two meanings: a device index when added, an instance id when removed.
// Hence the open by index and the comparison by id.
void FSdlGamepad::HandleDeviceEvent(const SDL_Event& Event)
{
    if (Event.type == SDL_CONTROLLERDEVICEADDED && Controller == nullptr)
    {
        Controller = SDL_GameControllerOpen(Event.cdevice.which);
        if (Controller == nullptr)
        {
            LogWarning("Sdl", "the gamepad did not open: {}", SDL_GetError());
            return;
        }
        LogDisplay("Sdl", "gamepad {}", SDL_GameControllerName(Controller));
    }
    else if (Event.type == SDL_CONTROLLERDEVICEREMOVED && Controller != nullptr &&
             SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Controller)) == Event.cdevice.which)
    {
        SDL_GameControllerClose(Controller);
        Controller = nullptr;
    }
}

void FSdlGamepad::Rumble(float LowFrequency, float HighFrequency, float DurationSeconds)
{
    if (Controller == nullptr)
    {
        return;
    }
    // Clamping comes first because converting a float outside the integer's range is undefined.
    // 0.25 s becomes 250 ms.
    auto Strength = [](float Value) { return static_cast<Uint16>(std::clamp(Value, 0.f, 1.f) * 65535.f); };
    const auto Milliseconds = static_cast<Uint32>(std::clamp(DurationSeconds, 0.f, 60.f) * 1000.f);
    SDL_GameControllerRumble(Controller, Strength(LowFrequency), Strength(HighFrequency), Milliseconds);
}
