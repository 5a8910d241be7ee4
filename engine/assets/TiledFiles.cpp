/*
 * Names map files for messages and tells whether a path stays inside a folder, both by the same
 * check on a relative path.
 */
#include "assets/TiledFiles.h"

namespace
{
bool IsBelow(const std::filesystem::path& Relative)
{
    // An empty path means no relative path exists, "." is the folder itself and a leading ".."
    // climbs out of it: "Maps/a.png" passes, "../a.png" does not.
    return !Relative.empty() && Relative != "." && *Relative.begin() != "..";
}
} // namespace

std::string DescribeTiledFile(const std::filesystem::path& File, const std::filesystem::path& ContentRoot)
{
    const std::filesystem::path Relative =
        File.lexically_normal().lexically_relative(ContentRoot.lexically_normal());
    return IsBelow(Relative) ? "content/" + Relative.generic_string() : File.generic_string();
}

bool IsInsideFolder(const std::filesystem::path& File, const std::filesystem::path& Folder)
{
    std::error_code Failure;
    const std::filesystem::path RealFile = std::filesystem::weakly_canonical(File, Failure);
    if (Failure)
    {
        return false;
    }
    const std::filesystem::path RealFolder = std::filesystem::weakly_canonical(Folder, Failure);
    return !Failure && IsBelow(RealFile.lexically_relative(RealFolder));
}
