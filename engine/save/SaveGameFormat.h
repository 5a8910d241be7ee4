#pragma once

#include "core/CoreTypes.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class USaveGame;

// The bytes of a save slot (docs/save-format.md): a header with magic, version, size and checksum, then the
// object's class path and each property its class lists, by name and type. Empty, with Error, when the
// class has a property of a type that slots cannot hold.
std::optional<std::vector<uint8>> EncodeSaveGame(const USaveGame& Object, std::string& Error);

// A new object made from a slot's bytes, or null, with Error saying what is wrong, for any damage: a wrong
// header, size or checksum, a class that is not a save-game class here, a property the class does not
// have or of another type, a length or count beyond the bytes left or beyond a limit, or bytes left over.
USaveGame* DecodeSaveGame(std::span<const uint8> Bytes, std::string& Error);
