#pragma once

#include "SoakSetup.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>

// The content folder each board plays from: the project's own for the default board; for the shaped one a
// copy of it with the files of tests/data/soak-board laid over it, so that board plays with the game's own
// rules and data. The copy is made once, when a game first needs it, and removed with this object.
class FSoakContent
{
public:
    const std::filesystem::path& For(FSoakSetup::EBoard Board);

private:
    std::filesystem::path Project{PELLMAR_SOURCE_DIR "/content"};
    std::unique_ptr<FTempFolder> Shaped;
    std::filesystem::path ShapedRoot;
};
