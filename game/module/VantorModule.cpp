#include "runtime/ModuleManager.h"

// The game module is linked into the program; it does no work of its own at start-up or shut-down.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Vantor, "Pellmar")
