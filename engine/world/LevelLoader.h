#pragma once

#include <string_view>

class UWorld;

// Reads a level file (content/Maps/<Name>.json) into World: every actor is spawned without construction,
// then properties and actor references are set, then each actor is constructed, in file order. Start of
// play is the caller's, once the game mode is in place. A level with any fault is refused whole, with a
// message for each fault, and nothing of it is spawned.
bool LoadLevel(UWorld& World, std::string_view MapPath);
