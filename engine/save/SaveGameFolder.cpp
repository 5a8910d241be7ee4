/*
 * Turns a slot name and user index into a file name, finds the folder for such files, and
 * recognises those names again. Encoder and recogniser share one test for the bytes that need no
 * escape, so a change to it alters both the names written and the names accepted. No result is
 * kept between calls.
 */
#include "save/SaveGameFolder.h"

#include "core/Format.h"
#include "core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// File systems allow 255 bytes; the rest leaves room for the user index and the temporary file's suffix.
constexpr size_t MaxEncodedNameLength = 200;

// A variable set to the empty string counts as unset, so the search moves on to the next
// candidate.
const char* NonEmptyEnvironment(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value != nullptr && Value[0] != '\0' ? Value : nullptr;
}

bool IsKeptAsIs(unsigned char Character)
{
    return (Character >= 'A' && Character <= 'Z') || (Character >= 'a' && Character <= 'z') ||
           (Character >= '0' && Character <= '9') || Character == '_' || Character == '-';
}
} // namespace

std::filesystem::path GetSaveGameFolder()
{
    if (const char* Override = NonEmptyEnvironment("PELLMAR_SAVE_DIR"))
    {
        return Override;
    }
    // The XDG base directory rules ask to ignore a relative XDG_DATA_HOME.
    const char* DataHome = NonEmptyEnvironment("XDG_DATA_HOME");
    if (DataHome != nullptr && std::filesystem::path(DataHome).is_absolute())
    {
        return std::filesystem::path(DataHome) / "pellmar" / "SaveGames";
    }
    if (const char* Home = NonEmptyEnvironment("HOME"))
    {
        return std::filesystem::path(Home) / ".local" / "share" / "pellmar" / "SaveGames";
    }
    LogError("SaveGame", "no folder for save games: neither XDG_DATA_HOME nor HOME is set");
    return {};
}

std::optional<std::string> EncodeSlotFileName(std::string_view SlotName, int32 UserIndex, std::string& Error)
{
    if (SlotName.empty())
    {
        Error = "the slot name is empty";
        return std::nullopt;
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string Encoded;
    for (const char Character : SlotName)
    {
        // Where char is signed, byte 0xC3 would be negative and the shift below would index before
        // Hex. As unsigned it gives "%C3".
        const auto Byte = static_cast<unsigned char>(Character);
        if (IsKeptAsIs(Byte))
        {
            Encoded += Character;
        }
        else
        {
            Encoded += '%';
            Encoded += Hex[Byte >> 4];
            Encoded += Hex[Byte & 0xF];
        }
    }
    // Measured after encoding, since an escaped byte takes three: 66 spaces give 198 bytes and
    // pass, 67 give 201 and are refused.
    if (Encoded.size() > MaxEncodedNameLength)
    {
        Error = Format("the slot name '{}' is too long for a file name", SlotName);
        return std::nullopt;
    }
    return Format("{}.{}.sav", Encoded, UserIndex);
}

bool IsSlotFileName(std::string_view FileName)
{
    constexpr std::string_view Extension = ".sav";
    if (!FileName.ends_with(Extension))
    {
        return false;
    }
    const std::string_view Stem = FileName.substr(0, FileName.size() - Extension.size());
    // An encoded name holds no dot, so the last one separates name and index. "a.b.0.sav" splits
    // into "a.b" and "0", and the dot left in the name fails the check below.
    const size_t Dot = Stem.rfind('.');
    if (Dot == std::string_view::npos || Dot == 0)
    {
        return false;
    }
    const std::string_view Name = Stem.substr(0, Dot);
    std::string_view Index = Stem.substr(Dot + 1);
    // The encoder prints a negative user index with its sign.
    if (Index.starts_with('-'))
    {
        Index.remove_prefix(1);
    }
    const auto IsDigit = [](char Character) { return Character >= '0' && Character <= '9'; };
    const auto IsEncoded = [](char Character)
    { return IsKeptAsIs(static_cast<unsigned char>(Character)) || Character == '%'; };
    // all_of is true for an empty range, so an index without digits, as in "a.-.sav", needs its
    // own test.
    return !Index.empty() && std::all_of(Index.begin(), Index.end(), IsDigit) &&
           std::all_of(Name.begin(), Name.end(), IsEncoded);
}
