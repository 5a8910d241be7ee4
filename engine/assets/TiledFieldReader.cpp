/*
 * Reads typed fields from a JSON object, checking kind and range before handing a value out. Each
 * reader looks its key up with Find, uses the default when the key is absent, and otherwise
 * reports a bad value through Fail. Value is written only on success, so a caller can stop at the
 * first false and find the reason in Error.
 */
#include "assets/TiledFieldReader.h"

#include "core/Format.h"

#include <algorithm>
#include <cmath>
#include <utility>

FTiledFieldReader::FTiledFieldReader(const FJson& InObject, std::string InContext, std::string& InError)
    : Object(InObject), Context(std::move(InContext)), Error(InError)
{
}

// A key whose value is JSON null still counts as found, so the readers refuse it instead of using
// their default.
const FJson* FTiledFieldReader::Find(std::string_view Key) const
{
    const auto Found = Object.find(Key);
    return Found == Object.end() ? nullptr : &*Found;
}

bool FTiledFieldReader::ReadInt(std::string_view Key, int32 Min, int32 Max, int32& Value,
                                std::optional<int32> Default) const
{
    const FJson* Field = Find(Key);
    if (!Field)
    {
        if (!Default)
        {
            return Fail(Format("has no '{}'", Key));
        }
        // The default is not checked against Min and Max.
        Value = *Default;
        return true;
    }
    // Unsigned values are compared as such: a huge one must not wrap into the range.
    const bool bInRange =
        Field->is_number_unsigned()
            ? Field->get<uint64>() >= static_cast<uint64>(std::max<int32>(Min, 0)) &&
                  Field->get<uint64>() <= static_cast<uint64>(Max)
            : Field->is_number_integer() && Field->get<int64>() >= Min && Field->get<int64>() <= Max;
    // With a range of -1 to 10, a 3 parsed as unsigned is compared with 0 to 10, while -1 takes
    // the signed branch. 3.0 is refused, because JSON numbers with a fraction part are not
    // integers.
    if (!bInRange)
    {
        const std::string Found = Field->is_number() ? Field->dump() : DescribeJsonKind(*Field);
        return Fail(Format("'{}' is {}, expected a whole number from {} to {}", Key, Found, Min, Max));
    }
    Value = static_cast<int32>(Field->get<int64>());
    return true;
}

bool FTiledFieldReader::ReadNumber(std::string_view Key, double Min, double Max, double Default,
                                   double& Value) const
{
    const FJson* Field = Find(Key);
    if (!Field)
    {
        Value = Default;
        return true;
    }
    // The kind is tested first because get<double>() throws on a string. isfinite is needed as
    // well: NaN compares false with both bounds and would pass.
    if (!Field->is_number() || !std::isfinite(Field->get<double>()) || Field->get<double>() < Min ||
        Field->get<double>() > Max)
    {
        const std::string Found = Field->is_number() ? Field->dump() : DescribeJsonKind(*Field);
        return Fail(Format("'{}' is {}, expected a number from {} to {}", Key, Found, Min, Max));
    }
    Value = Field->get<double>();
    return true;
}

bool FTiledFieldReader::ReadBool(std::string_view Key, bool Default, bool& Value) const
{
    const FJson* Field = Find(Key);
    if (!Field)
    {
        Value = Default;
        return true;
    }
    if (!Field->is_boolean())
    {
        return Fail(Format("'{}' is {}, expected true or false", Key, DescribeJsonKind(*Field)));
    }
    Value = Field->get<bool>();
    return true;
}

// Without a Default the key is required; an empty string in the file is accepted as a value.
bool FTiledFieldReader::ReadString(std::string_view Key, std::string& Value,
                                   std::optional<std::string_view> Default) const
{
    const FJson* Field = Find(Key);
    if (!Field)
    {
        if (!Default)
        {
            return Fail(Format("has no '{}'", Key));
        }
        Value = *Default;
        return true;
    }
    if (!Field->is_string())
    {
        return Fail(Format("'{}' is {}, expected a string", Key, DescribeJsonKind(*Field)));
    }
    Value = Field->get<std::string>();
    return true;
}

// Replaces whatever Error held and returns false, so a reader can report and leave in one
// statement.
bool FTiledFieldReader::Fail(std::string_view Problem) const
{
    Error = Format("{}: {}", Context, Problem);
    return false;
}
