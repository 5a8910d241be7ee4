#pragma once

#include "backend/FrameDescription.h"
#include "core/MathTypes.h"

#include <filesystem>
#include <vector>

// A sound the backend is playing; 0 stands for none.
using FSoundHandle = uint32;

// What happened outside the game since the last frame. Positions are viewport pixels.
struct FPlatformEvent
{
    enum class EKind
    {
        // The window was closed, or the process was asked to stop.
        Quit,
        PointerMove,
        PointerDown,
        PointerUp,
        TouchBegin,
        TouchMove,
        TouchEnd,
    };
    enum class EPointerButton
    {
        Left,
        Right,
        Middle,
    };

    EKind Kind = EKind::Quit;
    FVector2D Position;
    EPointerButton Button = EPointerButton::Left;
    int32 Finger = 0;
};

// The services the engine takes from the platform. One backend drives one engine loop.
//
// Contract: BeginFrame is called once at the start of each frame and returns the frame's time step in
// seconds (never negative; a backend that measures real time clamps it). PollEvents appends the events
// since the last call. GetViewportSize is the size in pixels of what the game is drawn into. DrawFrame
// shows one frame; the description is only valid during the call.
//
// Sound output: PlaySound starts a WAV or OGG file at Volume (0 to 1), over and over when bLooping, and
// returns its handle, or 0 when nothing plays (no audio device, a file the platform cannot play); sound is
// never a reason to stop the game. The other calls accept 0 and handles that have finished, and ignore
// them. A sound is finished when it ended by itself or was stopped; a paused sound is not finished. A
// backend without sound output keeps the defaults: nothing plays and everything is finished.
class IPlatformBackend
{
public:
    virtual ~IPlatformBackend() = default;

    virtual float BeginFrame() = 0;
    virtual void PollEvents(std::vector<FPlatformEvent>& Events) = 0;
    virtual FIntPoint GetViewportSize() const = 0;
    virtual void DrawFrame(const FFrameDescription& Frame) = 0;

    virtual FSoundHandle PlaySound(const std::filesystem::path& /*File*/, float /*Volume*/, bool /*bLooping*/)
    {
        return 0;
    }
    virtual void StopSound(FSoundHandle /*Sound*/) {}
    virtual void SetSoundPaused(FSoundHandle /*Sound*/, bool /*bPaused*/) {}
    virtual bool IsSoundFinished(FSoundHandle /*Sound*/) const { return true; }
};
