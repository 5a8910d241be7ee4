#pragma once

#include "core/CoreTypes.h"
#include "core/Json.h"

#include <optional>
#include <string>
#include <string_view>

// Reads the fields of one JSON object of a Tiled file. Every message starts with the context
// ("content/Maps/Board.tmj: layer 'base'") and says what the field holds and what was expected, so a
// refused file can be mended without guessing.
class FTiledFieldReader
{
public:
    FTiledFieldReader(const FJson& InObject, std::string InContext, std::string& InError);

    const std::string& GetContext() const { return Context; }
    // The field, or null when the object has none.
    const FJson* Find(std::string_view Key) const;

    // A whole number from Min to Max; an absent field takes Default, or is an error without one.
    bool ReadInt(std::string_view Key, int32 Min, int32 Max, int32& Value,
                 std::optional<int32> Default = std::nullopt) const;
    bool ReadNumber(std::string_view Key, double Min, double Max, double Default, double& Value) const;
    bool ReadBool(std::string_view Key, bool Default, bool& Value) const;
    bool ReadString(std::string_view Key, std::string& Value,
                    std::optional<std::string_view> Default = std::nullopt) const;

    // Sets the error to the context followed by Problem; returns false so callers can return it.
    bool Fail(std::string_view Problem) const;

private:
    const FJson& Object;
    std::string Context;
    std::string& Error;
};
