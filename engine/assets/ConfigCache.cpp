/*
 * Loads ini text into ordered key and value lists, grouped by configuration name and section, and
 * answers lookups from them. The constructor feeds each matching file to ParseText, then has the
 * developer settings reload; the destructor gives up being current and reloads them again. The
 * list operators are applied while parsing, so lookups only walk the finished entries. GetString,
 * GetArray and GetSection all go through FindSection, which lowers the case of both names to match
 * the map keys.
 */
#include "assets/ConfigCache.h"

#include "assets/DeveloperSettings.h"
#include "core/AsciiCase.h"
#include "core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{

std::string_view Trim(std::string_view Text)
{
    // '\r' is trimmed because getline cuts at '\n' only, which leaves it at the end of lines from
    // files with Windows line ends.
    const size_t First = Text.find_first_not_of(" \t\r");
    if (First == std::string_view::npos)
    {
        return {};
    }
    const size_t Last = Text.find_last_not_of(" \t\r");
    return Text.substr(First, Last - First + 1);
}

bool SameKey(std::string_view A, std::string_view B)
{
    return ToLowerAscii(A) == ToLowerAscii(B);
}
} // namespace

FConfigCache::FConfigCache(const std::filesystem::path& Folder)
{
    std::error_code Failure;
    // A default-constructed iterator equals the end iterator, so an empty Folder runs the loop
    // zero times and reports nothing. With the error code, a folder that cannot be opened also
    // gives the end iterator instead of throwing, and Failure is logged after the loop.
    const auto Entries = Folder.empty() ? std::filesystem::directory_iterator()
                                        : std::filesystem::directory_iterator(Folder, Failure);
    for (const auto& Entry : Entries)
    {
        const std::string Name = Entry.path().filename().string();
        if (!Entry.is_regular_file() || !Name.starts_with("Default") || Entry.path().extension() != ".ini")
        {
            continue;
        }
        std::ifstream Stream(Entry.path());
        std::stringstream Text;
        Text << Stream.rdbuf();
        // Seven is the length of "Default", which the filter above has required: "DefaultGame.ini"
        // has the stem "DefaultGame" and is stored as "Game".
        ParseText(Entry.path().stem().string().substr(7), Text.str(), "config/" + Name);
    }
    if (Failure)
    {
        LogError("Config", "cannot read the configuration folder '{}': {}", Folder.string(),
                 Failure.message());
    }
    // Must follow the loop: the settings read their values from the parsed sections during this
    // call.
    UDeveloperSettings::ReloadAllDefaults();
}

FConfigCache::~FConfigCache()
{
    // The settings read the configuration that is current once this one is gone.
    StopBeingCurrent();
    UDeveloperSettings::ReloadAllDefaults();
}

// Walks the text line by line, remembering the section that the last good header opened. A
// malformed line is logged with Source and its number, then skipped, so one mistake does not lose
// the rest.
void FConfigCache::ParseText(std::string_view ConfigName, std::string_view Text, std::string_view Source)
{
    auto& Sections = Files[ToLowerAscii(ConfigName)];
    // Parsing a name again discards all its earlier sections; the two texts are not merged.
    Sections.clear();
    FSection* Section = nullptr;
    std::istringstream Lines{std::string(Text)};
    std::string Raw;
    for (int32 LineNumber = 1; std::getline(Lines, Raw); ++LineNumber)
    {
        const std::string_view Line = Trim(Raw);
        if (Line.empty() || Line.front() == ';' || Line.front() == '#')
        {
            continue;
        }
        if (Line.front() == '[')
        {
            if (Line.back() != ']')
            {
                LogWarning("Config", "{}:{}: a section header ends with ']'", Source, LineNumber);
                // Keys below a broken header are reported and dropped rather than landing in the
                // section before it.
                Section = nullptr;
                continue;
            }
            // A header that appears twice in one text continues the same section.
            Section = &Sections[ToLowerAscii(Trim(Line.substr(1, Line.size() - 2)))];
            continue;
        }
        // Only the first '=' separates, so a value may hold more of them: "A=b=c" gives "b=c".
        const size_t Equals = Line.find('=');
        if (Section == nullptr || Equals == std::string_view::npos)
        {
            LogWarning("Config", "{}:{}: expected Key=Value inside a [Section]", Source, LineNumber);
            continue;
        }
        std::string_view Key = Trim(Line.substr(0, Equals));
        std::string_view Value = Trim(Line.substr(Equals + 1));
        // The size test keeps a lone quote, which is both first and last character, from being
        // stripped as a pair.
        if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
        {
            Value = Value.substr(1, Value.size() - 2);
        }
        // "+Key" adds to a list, "-Key" removes one value, "!Key" clears; a plain key replaces.
        const char Operation = Key.empty() ? '\0' : Key.front();
        if (Operation == '+' || Operation == '-' || Operation == '!')
        {
            Key.remove_prefix(1);
        }
        auto& Entries = Section->Entries;
        if (Operation != '+')
        {
            // A plain key and "!" remove all entries of the key, while "-" removes just those
            // whose value matches exactly, case included. "K=A", "+K=B", "-K=A" leaves only B.
            std::erase_if(Entries,
                          [&](const auto& Entry) {
                              return SameKey(Entry.first, Key) && (Operation != '-' || Entry.second == Value);
                          });
        }
        if (Operation != '-' && Operation != '!')
        {
            // Duplicates are kept: "+K=A" twice stores A twice, and one "-K=A" removes both.
            Entries.emplace_back(std::string(Key), std::string(Value));
        }
    }
}

const FConfigCache::FSection* FConfigCache::FindSection(std::string_view ConfigName,
                                                        std::string_view Section) const
{
    const auto File = Files.find(ToLowerAscii(ConfigName));
    if (File == Files.end())
    {
        return nullptr;
    }
    const auto Found = File->second.find(ToLowerAscii(Section));
    return Found == File->second.end() ? nullptr : &Found->second;
}

const std::string* FConfigCache::GetString(std::string_view ConfigName, std::string_view Section,
                                           std::string_view Key) const
{
    const FSection* Found = FindSection(ConfigName, Section);
    if (Found == nullptr)
    {
        return nullptr;
    }
    // Walks backwards so that the last value added wins. The returned pointer refers into the
    // entries and dies when this configuration is parsed again.
    for (auto Entry = Found->Entries.rbegin(); Entry != Found->Entries.rend(); ++Entry)
    {
        if (SameKey(Entry->first, Key))
        {
            return &Entry->second;
        }
    }
    return nullptr;
}

std::vector<std::string> FConfigCache::GetArray(std::string_view ConfigName, std::string_view Section,
                                                std::string_view Key) const
{
    std::vector<std::string> Values;
    if (const FSection* Found = FindSection(ConfigName, Section))
    {
        for (const auto& [EntryKey, Value] : Found->Entries)
        {
            if (SameKey(EntryKey, Key))
            {
                Values.push_back(Value);
            }
        }
    }
    return Values;
}

std::vector<std::pair<std::string, std::string>> FConfigCache::GetSection(std::string_view ConfigName,
                                                                          std::string_view Section) const
{
    const FSection* Found = FindSection(ConfigName, Section);
    // Returns a copy of the whole list, so a key extended by "+" lines appears once per value.
    return Found != nullptr ? Found->Entries : std::vector<std::pair<std::string, std::string>>();
}
