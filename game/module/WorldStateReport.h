#pragma once

#include "core/Json.h"

#include <filesystem>
#include <string>

class UWorld;

// A description of the game's world for tools and tests: the random seed the run was started with, and
// the board's cells with their state and location and the figure on each. The fields are documented in
// docs/world-state.md.
FJson DescribeWorldState(const UWorld& World);

// Writes the description as JSON; false with Error naming the file when it cannot be written.
bool WriteWorldState(const UWorld& World, const std::filesystem::path& File, std::string& Error);
