#pragma once

#include <SDL.h>

// The first game controller plugged in: opened when SDL reports it (also for those present at start) and
// closed when it is pulled out, when the next one plugged in takes its place.
class FSdlGamepad
{
public:
    FSdlGamepad();
    ~FSdlGamepad();
    FSdlGamepad(const FSdlGamepad&) = delete;
    FSdlGamepad& operator=(const FSdlGamepad&) = delete;

    // Follows the controllers being plugged in and out.
    void HandleDeviceEvent(const SDL_Event& Event);
    bool IsOpen() const { return Controller != nullptr; }
    // Strengths from 0 to 1; nothing without a controller or one that cannot rumble.
    void Rumble(float LowFrequency, float HighFrequency, float DurationSeconds);

private:
    bool bSubsystem = false;
    SDL_GameController* Controller = nullptr;
};
