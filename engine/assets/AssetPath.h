#pragma once

#include <optional>
#include <string>
#include <string_view>

// An object path as content writes it: "/Game/Dir/Name", "/Game/Dir/Name.Name", a class asset
// "/Game/Dir/Name.Name_C", or a native "/Script/Package.Name".
struct FAssetPath
{
    // The package: "/Game/Dir/Name" or "/Script/Package".
    std::string Package;
    // The object inside it: "Name", "Name_C"; the package's last part when the path gives none.
    std::string Object;

    bool IsContent() const;
    bool IsScript() const;
    // Content packages map to files: "/Game/Dir/Name" is content/Dir/Name with some extension.
    std::string RelativeFileStem() const;
    std::string ToString() const { return Package + "." + Object; }
};

// Checks a path before anything touches the file system: it must start with "/Game/" or "/Script/", and
// may hold no "..", no backslash, no empty part and no control character. On failure Error says why.
std::optional<FAssetPath> ParseAssetPath(std::string_view Path, std::string* Error = nullptr);

// Checks a path that must name an asset in content (not a class).
bool CheckContentAssetPath(std::string_view Path, std::string* Error);
