#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "runtime/Engine.h"
#include "runtime/LaunchOptions.h"

#include <cstdio>

namespace
{
// Where the project's own content and configuration are when none is named.
FEngineSetup SetupFor(const FLaunchOptions& Options)
{
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    return {Options.ContentDir.empty() ? Project / "content" : Options.ContentDir,
            Options.ConfigDir.empty() ? Project / "config" : Options.ConfigDir};
}

int RunHeadless(const FLaunchOptions& Options)
{
    FEngine Engine(std::make_unique<FHeadlessBackend>(Options.FixedStep), SetupFor(Options));
    if (!Engine.Start())
    {
        LogError("Pellmar", "the game could not start");
        return 1;
    }
    int Frame = 0;
    for (; Frame < Options.FrameCount && !Engine.IsQuitRequested(); ++Frame)
    {
        Engine.Tick();
    }
    Engine.Stop();
    LogDisplay("Pellmar", "ran {} frames of {} s", Frame, Options.FixedStep);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    std::string Error;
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
    if (!Options->bHeadless)
    {
        std::fputs("pellmar: the game window is not built yet; run with --headless (see --help)\n", stderr);
        return 0;
    }
    return RunHeadless(*Options);
}
