#pragma once

#include "core/MathTypes.h"

#include <vector>

// What happened outside the game since the last frame.
struct FPlatformEvent
{
    enum class EKind
    {
        // The window was closed, or the process was asked to stop.
        Quit,
    };
    EKind Kind = EKind::Quit;
};

// The services the engine takes from the platform. One backend drives one engine loop.
//
// Contract: BeginFrame is called once at the start of each frame and returns the frame's time step in
// seconds (never negative; a backend that measures real time clamps it). PollEvents appends the events
// since the last call. GetViewportSize is the size in pixels of what the game is drawn into.
class IPlatformBackend
{
public:
    virtual ~IPlatformBackend() = default;

    virtual float BeginFrame() = 0;
    virtual void PollEvents(std::vector<FPlatformEvent>& Events) = 0;
    virtual FIntPoint GetViewportSize() const = 0;
};
