#include "game/module/DebugCommands.h"
#include "runtime/ModuleManager.h"

namespace
{
// The game module: its console commands exist from its start-up to its shut-down.
class FVantorModule : public FDefaultGameModuleImpl
{
public:
    void StartupModule() override { RegisterDebugCommands(); }
    void ShutdownModule() override { UnregisterDebugCommands(); }
};
} // namespace

IMPLEMENT_PRIMARY_GAME_MODULE(FVantorModule, Vantor, "Pellmar")
