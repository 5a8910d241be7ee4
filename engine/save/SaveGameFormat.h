#pragma once

#include "core/Name.h"
#include "core/OrderedMap.h"
#include "core/PropertyTypes.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class USaveGame;

// The bytes of a save slot (docs/save-format.md): a header with magic, version, size and checksum, then the
// object's class path and each property its class lists, by name and type. Empty, with Error naming the
// property, when the class has a property of a type that slots cannot hold or a value lies past a limit of
// SaveLimits.h, so that no slot is written that DecodeSaveGame would refuse.
std::optional<std::vector<uint8>> EncodeSaveGame(const USaveGame& Object, std::string& Error);

// The size EncodeSaveGame would give, found without building the bytes; empty, with Error, where it fails.
std::optional<size_t> MeasureSaveGame(const USaveGame& Object, std::string& Error);

// Whether a map property of Object that holds Entries entries can take the new key Key with Value (of
// ValueType, a type slots hold) and the slot still be read back: the key within the string limit, the map
// within the entry limit and the whole slot within the file limit. False, with Error naming the key,
// otherwise. Costs one walk over Object without allocating.
bool CanAddSaveMapEntry(const USaveGame& Object, int32 Entries, const FName& Key,
                        const FPropertyType* ValueType, const void* Value, std::string& Error);

template <class V>
bool CanAddSaveMapEntry(const USaveGame& Object, const TOrderedMap<FName, V>& Map, const FName& Key,
                        const V& Value, std::string& Error)
{
    return CanAddSaveMapEntry(Object, Map.Num(), Key, GetPropertyType<V>(), &Value, Error);
}

// A new object made from a slot's bytes, or null, with Error saying what is wrong, for any damage: a wrong
// header, size or checksum, a class that is not a save-game class here, a property the class does not
// have or of another type, a length or count beyond the bytes left or beyond a limit, or bytes left over.
USaveGame* DecodeSaveGame(std::span<const uint8> Bytes, std::string& Error);
