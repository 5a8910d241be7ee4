#pragma once

#include "core/CoreTypes.h"

// What a save slot may hold. The writer refuses anything past these and the reader refuses any file past
// them, so a slot that was written can always be read back.

// Keys and strings are names of settings and scores, never long texts.
inline constexpr uint32 MaxSaveStringLength = 4096;
// Far more entries than any game stores, small enough that a damaged count cannot exhaust memory.
inline constexpr uint32 MaxSaveMapEntries = 65536;
// Class paths and property names, which come from the code, not from content.
inline constexpr uint32 MaxSaveNameLength = 1024;
inline constexpr uint32 MaxSaveProperties = 1024;
// Far above what a game keeps, low enough that a file that is not a save is not read into memory.
inline constexpr size_t MaxSaveFileSize = 4 * 1024 * 1024;
