#pragma once

#include "core/Json.h"

#include <filesystem>
#include <string>

// Reads a JSON file whose top level is an object. Files above a size limit, unreadable files and bad JSON
// are refused; Error then starts with Described (the file as messages name it, "content/Data/X.json").
bool LoadJsonFile(const std::filesystem::path& File, const std::string& Described, FJson& Json,
                  std::string& Error);
