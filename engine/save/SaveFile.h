#pragma once

#include "core/CoreTypes.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Replaces Path with Bytes so that, whatever happens, the file holds either its old bytes or all of the
// new ones: the bytes go to a temporary file in the same folder, named Path's name, ".partial-" and six
// random letters or digits, which is flushed to disk and then renamed over Path, and the folder is flushed
// so that the rename survives a crash. A file that replaces another takes its permissions. On failure the
// temporary file is removed, Path is left as it was and Error says what failed. When only the folder could
// not be flushed, the new file is in place: the result is true and Error says so.
bool WriteSaveFile(const std::filesystem::path& Path, std::span<const uint8> Bytes, std::string& Error);

// For the name of a temporary file of WriteSaveFile (which a write killed midway leaves behind), the name of
// the file it was to replace; nothing for any other name.
std::optional<std::string_view> FindUnfinishedSaveTarget(std::string_view FileName);

// Reads the whole file, refusing one larger than MaxSize before reading it.
bool ReadSaveFile(const std::filesystem::path& Path, size_t MaxSize, std::vector<uint8>& Bytes,
                  std::string& Error);
