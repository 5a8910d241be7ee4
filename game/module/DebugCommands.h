#pragma once

#include <string>
#include <vector>

class UWorld;

// The game's console commands: "vt.debuggrid" and "vt.seed". Registered while the game module is loaded.
void RegisterDebugCommands();
void UnregisterDebugCommands();

// "vt.debuggrid <bool>": sets the debug grid's switch of World's game and broadcasts it, also when it
// does not change. No argument, no world or no debug switches: nothing.
void DebugGridCommand(const std::vector<std::string>& Args, UWorld* World);
