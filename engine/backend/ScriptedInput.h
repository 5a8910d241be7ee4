#pragma once

#include "backend/PlatformBackend.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An event that a headless run delivers at the start of a given frame (0 is the first).
struct FScriptedEvent
{
    int32 Frame = 0;
    FPlatformEvent Event;
};

// Reads a script of input events, one a line: "frame kind arguments" (see docs/scripted-input.md).
// Blank lines and lines starting with '#' are skipped. The events come back ordered by frame, lines of
// one frame in file order. Nothing, with Error naming the line and what is wrong, for a bad line.
std::optional<std::vector<FScriptedEvent>> ParseScriptedInput(std::string_view Text, std::string& Error);
std::optional<std::vector<FScriptedEvent>> LoadScriptedInput(const std::filesystem::path& File,
                                                             std::string& Error);
