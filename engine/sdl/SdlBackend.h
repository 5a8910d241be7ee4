#pragma once

#include "backend/PlatformBackend.h"
#include "sdl/SdlConsoleLine.h"
#include "sdl/SdlFrameDrawer.h"
#include "sdl/SdlGamepad.h"
#include "sdl/SdlHandles.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlSoundPlayer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Play in a window: SDL2 with its renderer. The window is resizable and the game draws into all of it, in
// pixels of the drawable (more than window units on a high-density display). Frames follow the display's
// refresh through vsync, and a cap at the refresh rate (60 Hz when unknown) where vsync does not hold them,
// so the loop never spins. Keys, the first gamepad (buttons, the left stick, rumble) and the console line
// on the backquote key are read here too.
class FSdlBackend : public IPlatformBackend
{
public:
    static constexpr FIntPoint DefaultWindowSize{1280, 720};

    // Opens the window at FirstSize, or else at the size saved in WindowSizeFile (the default without one),
    // and writes its size back there when the backend closes; an empty path keeps no size. Null, after a
    // message with SDL's reason, when no window can open (no display, for one).
    static std::unique_ptr<FSdlBackend> Open(std::filesystem::path WindowSizeFile,
                                             std::optional<FIntPoint> FirstSize = std::nullopt);
    ~FSdlBackend() override;
    FSdlBackend(const FSdlBackend&) = delete;
    FSdlBackend& operator=(const FSdlBackend&) = delete;

    // The time since the last frame began, at most 0.1 s: after a stall the game slows down rather than
    // jumping ahead.
    float BeginFrame() override;
    void PollEvents(std::vector<FPlatformEvent>& Events) override;
    FIntPoint GetViewportSize() const override;
    void DrawFrame(const FFrameDescription& Frame) override;
    void PlayRumble(float LowFrequency, float HighFrequency, float DurationSeconds) override;

    FSoundHandle PlaySound(const std::filesystem::path& File, float Volume, bool bLooping) override
    {
        return Sounds.Play(File, Volume, bLooping);
    }
    void StopSound(FSoundHandle Sound) override { Sounds.Stop(Sound); }
    void SetSoundPaused(FSoundHandle Sound, bool bPaused) override { Sounds.SetPaused(Sound, bPaused); }
    bool IsSoundFinished(FSoundHandle Sound) const override { return Sounds.IsFinished(Sound); }

private:
    FSdlBackend() = default;

    void AddEvent(const SDL_Event& Event, std::vector<FPlatformEvent>& Events);
    // Keys and the gamepad's buttons and axes; false for other events.
    bool AddInputEvent(const SDL_Event& Event, std::vector<FPlatformEvent>& Events);
    // Window units to viewport pixels.
    FVector2D ToViewport(int32 X, int32 Y) const;
    // Small numbers that stay with a finger while it touches: the lowest one free when it lands.
    int32 FingerIndex(SDL_TouchID Touch, SDL_FingerID Finger);
    void WaitForFrameCap();

    // Freed in reverse: the drawer's textures, the renderer, the window, the sounds, then SDL itself.
    std::unique_ptr<FSdlLibraries> Libraries;
    FSdlSoundPlayer Sounds;
    TSdlPtr<SDL_Window> Window;
    TSdlPtr<SDL_Renderer> Renderer;
    std::unique_ptr<FSdlFrameDrawer> Drawer;
    std::unique_ptr<FSdlGamepad> Gamepad;
    std::unique_ptr<FSdlConsoleLine> ConsoleLine;
    std::filesystem::path WindowSizeFile;
    Uint64 FrameStart = 0;
    Uint64 LastPresent = 0;
    std::vector<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>> Fingers;
};
