#pragma once

#include "backend/PlatformBackend.h"
#include "core/CoreTypes.h"
#include "runtime/FrameBuilder.h"
#include "runtime/RumbleOutput.h"
#include "world/EngineLoopRequests.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FAssetManager;
class FAudioDeviceManager;
class FConfigCache;
class UClass;
class UGameInstance;
class UWorld;

struct FEngineSetup
{
    std::filesystem::path ContentDir;
    std::filesystem::path ConfigDir;
    // The seed of the game's random draws, to play a run again; none takes one from the clock.
    std::optional<uint32> RandomSeed = {};
};

// The engine loop: owns the backend, the configuration, the content, the game instance and the world,
// and runs the frame in a fixed order: tasks posted to the game thread, backend events, world tick,
// collection of destroyed objects.
class FEngine : public IEngineLoopRequests
{
public:
    FEngine(std::unique_ptr<IPlatformBackend> Backend, FEngineSetup Setup);
    ~FEngine();
    FEngine(const FEngine&) = delete;
    FEngine& operator=(const FEngine&) = delete;

    // Seeds the random source, reads the configuration, mounts the content, starts the modules and the game
    // instance and begins play of the default level. False, after a message naming the fault, when any of it
    // fails.
    bool Start();
    // One frame.
    void Tick();
    // Ends play and shuts everything down in reverse order; safe to call twice.
    void Stop();

    // Runs a console command line in the world being played; false for an unknown command.
    bool ExecuteConsoleCommand(const std::string& Line);
    // The loop ends after this frame (the "quit" command); Stop then shuts the game down in order.
    void RequestQuit() override { bQuitRequested = true; }
    // A flag set from outside the loop, a signal handler's (InstallQuitSignalHandlers), that asks to quit.
    void WatchQuitFlag(const std::atomic<bool>* Flag) { QuitFlag = Flag; }
    // A closed window, RequestQuit or the watched flag.
    bool IsQuitRequested() const { return bQuitRequested || (QuitFlag != nullptr && QuitFlag->load()); }
    UWorld* GetWorld() const { return World; }
    UGameInstance* GetGameInstance() const { return GameInstance; }
    IPlatformBackend& GetBackend() const { return *Backend; }
    // What the last frame showed; it stays after Stop, for a screenshot of the end of a run.
    const FFrameDescription& GetLastFrame() const { return FrameBuilder.GetFrame(); }
    // How long the last frame's world tick took, the rules' included: what a benchmark of the rules reads
    // without running a loop of its own. Zero while there is no world.
    std::chrono::nanoseconds GetLastWorldTickTime() const { return LastWorldTickTime; }

    // The level ends after this frame and starts again from its file ("play again").
    void RequestReloadLevel() override { bReloadRequested = true; }

private:
    UClass* ClassSetting(const char* Key, UClass* Base, UClass* Fallback) const;
    bool StartLevel(const std::string& InMapPath, UClass* InGameModeClass);
    // Pointer and touch events go to the viewport and player controller 0 (widgets first), keys through the
    // viewport client, console lines to the console.
    void RouteEvent(const FPlatformEvent& Event);
    void RouteKeyEvent(const FPlatformEvent& Event);
    // True when a widget took the pointer event, which the game then does not see.
    bool RouteToWidgets(const FPlatformEvent& Event) const;
    void ReloadLevel();

    std::unique_ptr<IPlatformBackend> Backend;
    FEngineSetup Setup;
    std::unique_ptr<FConfigCache> Config;
    std::unique_ptr<FAssetManager> Assets;
    std::unique_ptr<FAudioDeviceManager> Audio;
    UGameInstance* GameInstance = nullptr;
    UWorld* World = nullptr;
    bool bRunning = false;
    bool bQuitRequested = false;
    bool bReloadRequested = false;
    // What StartLevel was last asked for, for a reload.
    std::string MapPath;
    UClass* GameModeClass = nullptr;
    const std::atomic<bool>* QuitFlag = nullptr;
    // Kept from frame to frame, so that a steady frame allocates nothing.
    std::vector<FPlatformEvent> Events;
    FFrameBuilder FrameBuilder;
    FRumbleOutput Rumble;
    std::chrono::nanoseconds LastWorldTickTime{0};
};
