#pragma once

#include <filesystem>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with everything in it when the test ends.
class FTempFolder
{
public:
    FTempFolder();
    ~FTempFolder();
    FTempFolder(const FTempFolder&) = delete;
    FTempFolder& operator=(const FTempFolder&) = delete;

    const std::filesystem::path& Path() const { return Root; }
    // Writes Text to Relative (folders made as needed) and returns the file's path.
    std::filesystem::path Write(std::string_view Relative, std::string_view Text) const;

private:
    std::filesystem::path Root;
};
