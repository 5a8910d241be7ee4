/*
 * Splits an asset path into a package and an object name, refusing malformed text before either is
 * used. ParseAssetPath tests the prefix, then the characters, then cuts the text at the last slash
 * and the dot after it. CheckContentAssetPath builds on it and also turns away "/Script/" paths.
 * Failures go through Fail, which writes the message only when the caller passed an Error.
 */
#include "assets/AssetPath.h"

#include "core/Format.h"

namespace
{
constexpr std::string_view GamePrefix = "/Game/";
constexpr std::string_view ScriptPrefix = "/Script/";

bool Fail(std::string* Error, std::string Message)
{
    if (Error != nullptr)
    {
        *Error = std::move(Message);
    }
    return false;
}

bool CheckCharacters(std::string_view Path, std::string* Error)
{
    for (char Character : Path)
    {
        // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would count
        // as control characters without this cast.
        const auto Code = static_cast<unsigned char>(Character);
        if (Code < 0x20 || Code == 0x7F)
        {
            return Fail(Error, Format("path '{}' holds a control character", Path));
        }
        if (Character == '\\')
        {
            return Fail(Error, Format("path '{}' holds a backslash", Path));
        }
    }
    if (Path.find("..") != std::string_view::npos)
    {
        return Fail(Error, Format("path '{}' holds '..'", Path));
    }
    // back() needs a non-empty Path; the prefix test in ParseAssetPath runs first and guarantees
    // it.
    if (Path.find("//") != std::string_view::npos || Path.back() == '/')
    {
        return Fail(Error, Format("path '{}' has an empty part", Path));
    }
    return true;
}
} // namespace

bool FAssetPath::IsContent() const
{
    return Package.starts_with(GamePrefix);
}

bool FAssetPath::IsScript() const
{
    return Package.starts_with(ScriptPrefix);
}

std::string FAssetPath::RelativeFileStem() const
{
    // Call this only when IsContent() holds, since the cut is by the length of "/Game/":
    // "/Game/Dir/Name" gives "Dir/Name".
    return Package.substr(GamePrefix.size());
}

std::optional<FAssetPath> ParseAssetPath(std::string_view Path, std::string* Error)
{
    if (!Path.starts_with(GamePrefix) && !Path.starts_with(ScriptPrefix))
    {
        Fail(Error, Format("path '{}' does not start with /Game/ or /Script/", Path));
        return std::nullopt;
    }
    if (!CheckCharacters(Path, Error))
    {
        return std::nullopt;
    }
    const size_t LastSlash = Path.rfind('/');
    // The search starts at the last slash, so a dot in a folder name stays in the package.
    // "/Game/Dir/Name.Name_C" has its slash at 9 and its dot at 14, giving package
    // "/Game/Dir/Name" and object "Name_C".
    const size_t Dot = Path.find('.', LastSlash);
    FAssetPath Parsed;
    Parsed.Package = std::string(Path.substr(0, Dot));
    // Without a dot the length wraps to a huge number, which substr cuts back to the end of the
    // text.
    const std::string_view PackageName = Path.substr(LastSlash + 1, Dot - LastSlash - 1);
    if (Dot == std::string_view::npos)
    {
        Parsed.Object = std::string(PackageName);
    }
    else
    {
        Parsed.Object = std::string(Path.substr(Dot + 1));
        // Refuses "/Game/Dir/Name.", "/Game/Dir/A.B.C" and "/Game/Dir/.Name".
        if (Parsed.Object.empty() || Parsed.Object.find('.') != std::string::npos || PackageName.empty())
        {
            Fail(Error, Format("path '{}' is not of the form /Game/Dir/Name.Name", Path));
            return std::nullopt;
        }
    }
    if (Parsed.IsScript() && Dot == std::string_view::npos)
    {
        Fail(Error, Format("path '{}' names no class (expected /Script/Package.Class)", Path));
        return std::nullopt;
    }
    return Parsed;
}

bool CheckContentAssetPath(std::string_view Path, std::string* Error)
{
    const std::optional<FAssetPath> Parsed = ParseAssetPath(Path, Error);
    if (Parsed && !Parsed->IsContent())
    {
        return Fail(Error, Format("'{}' is a class, not an asset", Path));
    }
    return Parsed.has_value();
}
