/*
 * Maps a board to its folder, with a non-null Shaped as the sign not to copy again.
 */
#include "SoakContent.h"

const std::filesystem::path& FSoakContent::For(FSoakSetup::EBoard Board)
{
    if (Board == FSoakSetup::EBoard::Default)
    {
        return Project;
    }
    if (Shaped == nullptr)
    {
        namespace fs = std::filesystem;
        Shaped = std::make_unique<FTempFolder>();
        ShapedRoot = Shaped->Path() / "content";
        fs::copy(Project, ShapedRoot, fs::copy_options::recursive);
        // Must follow the project copy: overwrite_existing lets these files win.
        fs::copy(fs::path(PELLMAR_TEST_DATA) / "soak-board", ShapedRoot,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    return ShapedRoot;
}
