/*
 * Creates a randomly named folder, fills it on request and deletes it on destruction.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <string>

FTempFolder::FTempFolder()
{
    std::random_device Seed;
    Root = std::filesystem::temp_directory_path() /
           ("pellmar-test-" + std::to_string(Seed()) + std::to_string(Seed()));
    std::filesystem::create_directories(Root);
}

FTempFolder::~FTempFolder()
{
    std::error_code Ignored;
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(Root, Ignored);
}

std::filesystem::path FTempFolder::Write(std::string_view Relative, std::string_view Text) const
{
    const std::filesystem::path File = Root / Relative;
    std::filesystem::create_directories(File.parent_path());
    // The temporary stream closes here, so the text is written before the path returns.
    std::ofstream(File, std::ios::binary) << Text;
    return File;
}
