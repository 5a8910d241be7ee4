#pragma once

#include <nlohmann/json.hpp>

// Every file the engine reads keeps its key order: several game maps depend on the order of entries.
using FJson = nlohmann::ordered_json;

// A short description of a JSON value's kind for messages ("a string", "an array", ...).
const char* DescribeJsonKind(const FJson& Value);
