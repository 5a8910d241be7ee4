/*
 * Runs the game from the command line, either in a window or headless for a set number of frames.
 * main parses the options and hands them to RunHeadless or RunWindow, which share the same order:
 * make the backend, move it into the engine, set the quit flag, start, run the --exec commands,
 * tick, stop. The headless run can also replay scripted input, save screenshots and write the
 * world's state. The exit code is 2 for a bad command line or input script, 1 when the game cannot
 * start or a requested output fails, and 0 otherwise.
 */
#include "backend/HeadlessBackend.h"
#include "backend/ScriptedInput.h"
#include "core/Log.h"
#include "game/module/WorldStateReport.h"
#include "runtime/Engine.h"
#include "runtime/LaunchOptions.h"
#include "runtime/QuitSignals.h"
#include "sdl/SdlBackend.h"
#include "sdl/SdlOffscreenRenderer.h"
#include "sdl/WindowSizeFile.h"

#include <cstdio>

namespace
{
// The content and configuration named (the project's own when none is) and the seed, if one is given.
FEngineSetup SetupFor(const FLaunchOptions& Options)
{
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    // The two directories are chosen independently: naming only one leaves the other at the
    // project's own.
    return {Options.ContentDir.empty() ? Project / "content" : Options.ContentDir,
            Options.ConfigDir.empty() ? Project / "config" : Options.ConfigDir, Options.RandomSeed};
}

// Draws the frame as the window would, without one.
bool SaveScreenshot(const FFrameDescription& Frame, int FrameNumber, const std::filesystem::path& File)
{
    // The renderer is made anew for each saved frame, at the size that frame was built for.
    const std::unique_ptr<FSdlOffscreenRenderer> Renderer = FSdlOffscreenRenderer::Create(Frame.ViewportSize);
    if (Renderer == nullptr)
    {
        return false;
    }
    Renderer->Draw(Frame);
    if (!Renderer->SavePng(File))
    {
        return false;
    }
    LogDisplay("Pellmar", "saved frame {} in {}", FrameNumber, File.string());
    return true;
}

// The --exec commands, once play has started.
void RunExecCommands(FEngine& Engine, const FLaunchOptions& Options)
{
    for (const std::string& Command : Options.ExecCommands)
    {
        Engine.ExecuteConsoleCommand(Command);
    }
}

int RunHeadless(const FLaunchOptions& Options)
{
    // The backend is kept as its own type until the engine takes it, because ScheduleEvents is
    // called on it first.
    auto Backend = std::make_unique<FHeadlessBackend>(
        Options.FixedStep, Options.ViewportSize.value_or(FHeadlessBackend::DefaultViewportSize));
    if (!Options.InputFile.empty())
    {
        std::string Error;
        std::optional<std::vector<FScriptedEvent>> Script = LoadScriptedInput(Options.InputFile, Error);
        if (!Script)
        {
            // A bad script is a bad command line: nothing has run yet.
            std::fprintf(stderr, "pellmar: %s\n", Error.c_str());
            return 2;
        }
        Backend->ScheduleEvents(std::move(*Script));
    }
    // From here on the engine owns the backend and the local pointer is empty.
    FEngine Engine(std::move(Backend), SetupFor(Options));
    Engine.WatchQuitFlag(&InstallQuitSignalHandlers());
    if (!Engine.Start())
    {
        LogError("Pellmar", "the game could not start");
        return 1;
    }
    RunExecCommands(Engine, Options);
    // Declared outside the loop because the messages and the final screenshot below need the
    // number of frames that really ran, which a quit can make smaller than FrameCount.
    int Frame = 0;
    bool bScreenshotsSaved = true;
    auto NextScreenshot = Options.ScreenshotFrames.begin();
    for (; Frame < Options.FrameCount && !Engine.IsQuitRequested(); ++Frame)
    {
        Engine.Tick();
        // Frames are numbered from 1: the first tick, with Frame at 0, produces frame 1. The list
        // is walked once alongside the loop, so its numbers must rise without repeats.
        if (NextScreenshot != Options.ScreenshotFrames.end() && *NextScreenshot == Frame + 1)
        {
            // Collected with &= so that a later success cannot hide an earlier failure; the run
            // itself goes on.
            bScreenshotsSaved &= SaveScreenshot(Engine.GetLastFrame(), Frame + 1,
                                                ScreenshotFileForFrame(Options.ScreenshotFile, Frame + 1));
            ++NextScreenshot;
        }
    }
    // Frames still waiting mean the run was too short: with 100 frames run and 50 and 120 asked
    // for, 120 is reported and the exit code becomes 1.
    if (NextScreenshot != Options.ScreenshotFrames.end())
    {
        LogError("Pellmar", "the run ended at frame {}, before frame {} could be saved", Frame,
                 *NextScreenshot);
        bScreenshotsSaved = false;
    }
    std::string Error;
    // No state file counts as written. The world is read before Stop, and a failed write still
    // lets the engine stop normally.
    const bool bStateWritten =
        Options.StateFile.empty() || WriteWorldState(*Engine.GetWorld(), Options.StateFile, Error);
    if (!bStateWritten)
    {
        LogError("Pellmar", "{}", Error);
    }
    Engine.Stop();
    LogDisplay("Pellmar", "ran {} frames of {} s", Frame, Options.FixedStep);
    // A screenshot file without a list of frames means the last frame, saved under the plain file
    // name without a frame number.
    if (!Options.ScreenshotFile.empty() && Options.ScreenshotFrames.empty())
    {
        bScreenshotsSaved = SaveScreenshot(Engine.GetLastFrame(), Frame, Options.ScreenshotFile);
    }
    return bStateWritten && bScreenshotsSaved ? 0 : 1;
}

// Plays until a quit is requested. The frame count, input script, screenshots and state file are
// not read here; they belong to the headless run.
int RunWindow(const FLaunchOptions& Options)
{
    // Before the window opens, so that SDL leaves the handlers to us.
    const std::atomic<bool>& QuitSignalled = InstallQuitSignalHandlers();
    std::unique_ptr<FSdlBackend> Backend = FSdlBackend::Open(DefaultWindowSizeFile(), Options.ViewportSize);
    if (Backend == nullptr)
    {
        LogError("Pellmar",
                 "the game window cannot open (is there a display?); to run without one, use --headless");
        return 1;
    }
    FEngine Engine(std::move(Backend), SetupFor(Options));
    Engine.WatchQuitFlag(&QuitSignalled);
    if (!Engine.Start())
    {
        LogError("Pellmar", "the game could not start");
        return 1;
    }
    RunExecCommands(Engine, Options);
    while (!Engine.IsQuitRequested())
    {
        Engine.Tick();
    }
    Engine.Stop();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    std::string Error;
    // The program's own name, argv[0], is left out of what is parsed.
    const std::optional<FLaunchOptions> Options =
        ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), Error);
    if (!Options)
    {
        std::fprintf(stderr, "pellmar: %s\n", Error.c_str());
        return 2;
    }
    if (Options->bShowHelp)
    {
        std::fputs(LaunchUsage().c_str(), stdout);
        return 0;
    }
    return Options->bHeadless ? RunHeadless(*Options) : RunWindow(*Options);
}
