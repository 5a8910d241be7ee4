#pragma once

#include "core/CurrentInstance.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The project configuration: config/Default<Name>.ini for every configuration name ("Engine", "Game",
// "Input"). Sections and keys keep the case they were written with but are looked up without regard
// to case. A key may hold several values ("+Key=Value" lines add to a list).
class FConfigCache : public TCurrentInstance<FConfigCache>
{
public:
    // Reads every Default*.ini of Folder (none for an empty path) and becomes the current configuration
    // until destroyed.
    explicit FConfigCache(const std::filesystem::path& Folder = {});
    ~FConfigCache();

    // Adds or replaces the text of one configuration (tests, and files read by the constructor).
    void ParseText(std::string_view ConfigName, std::string_view Text, std::string_view Source);

    // The last value of a key, or null.
    const std::string* GetString(std::string_view ConfigName, std::string_view Section,
                                 std::string_view Key) const;
    // Every value of a key, in file order.
    std::vector<std::string> GetArray(std::string_view ConfigName, std::string_view Section,
                                      std::string_view Key) const;
    // The keys of a section with their last values, in file order.
    std::vector<std::pair<std::string, std::string>> GetSection(std::string_view ConfigName,
                                                                std::string_view Section) const;

private:
    struct FSection
    {
        std::vector<std::pair<std::string, std::string>> Entries;
    };
    const FSection* FindSection(std::string_view ConfigName, std::string_view Section) const;

    // Configuration name and section, both lower case.
    std::map<std::string, std::map<std::string, FSection>> Files;
};
