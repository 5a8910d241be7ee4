#pragma once

#include "core/MathTypes.h"

#include <filesystem>
#include <optional>

// The window's size is the player's own setting: the window opens as it was left. The file is a small ini:
//   [Window]
//   Width=1280
//   Height=720

// $XDG_CONFIG_HOME/pellmar/window.ini, or ~/.config/pellmar/window.ini when that is unset or not an
// absolute path. Empty when there is no home folder either.
std::filesystem::path DefaultWindowSizeFile();

// The saved size. Nothing when there is no file yet, and nothing after a message naming the file and its
// fault when it is damaged: the window then opens at its default size and the file is rewritten at exit.
std::optional<FIntPoint> LoadWindowSize(const std::filesystem::path& File);

// Writes through a temporary file, so that a crash never leaves half a file. False after a message.
bool SaveWindowSize(const std::filesystem::path& File, FIntPoint Size);
