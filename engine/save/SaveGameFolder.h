#pragma once

#include "core/CoreTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the save slots live: $PELLMAR_SAVE_DIR when set (tests), else $XDG_DATA_HOME/pellmar/SaveGames, else
// ~/.local/share/pellmar/SaveGames. Read on every call, so a test can point it elsewhere. Empty, after a
// message, when no folder can be found.
std::filesystem::path GetSaveGameFolder();

// The file name of a slot: every byte of the name outside [A-Za-z0-9_-] is percent-encoded, then the user
// index follows, as in "Player%20One.0.sav". The name can hold no '/', '.' or NUL afterwards, so no slot
// name can reach outside the folder. Nothing, with Error set, for an empty name or one too long for a
// file name.
std::optional<std::string> EncodeSlotFileName(std::string_view SlotName, int32 UserIndex, std::string& Error);

// Whether FileName has the form EncodeSlotFileName gives: encoded name, user index, ".sav".
bool IsSlotFileName(std::string_view FileName);
