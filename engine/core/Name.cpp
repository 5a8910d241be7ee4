#include "core/Name.h"

#include "core/AsciiCase.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace
{
struct FTextHash
{
    using is_transparent = void;
    size_t operator()(std::string_view Text) const noexcept { return std::hash<std::string_view>()(Text); }
};

// Index 0 of the tables is the empty name, so a default FName is "None" without a lookup. A spelling met
// before costs one lookup; only a new spelling is case-folded.
struct FNameTable
{
    std::deque<std::string> Displays{""};
    std::vector<uint32> ComparisonOfDisplay{0};
    std::unordered_map<std::string, uint32, FTextHash, std::equal_to<>> DisplayByText{{"", 0}};
    std::unordered_map<std::string, uint32> ComparisonByFolded{{"", 0}};
};

FNameTable& Table()
{
    static FNameTable Instance;
    return Instance;
}

} // namespace

FName::FName(std::string_view Text)
{
    FNameTable& Names = Table();
    if (const auto Known = Names.DisplayByText.find(Text); Known != Names.DisplayByText.end())
    {
        DisplayIndex = Known->second;
        ComparisonIndex = Names.ComparisonOfDisplay[DisplayIndex];
        return;
    }
    DisplayIndex = static_cast<uint32>(Names.Displays.size());
    Names.Displays.emplace_back(Text);
    Names.DisplayByText.emplace(Names.Displays.back(), DisplayIndex);
    ComparisonIndex = Names.ComparisonByFolded.try_emplace(ToLowerAscii(Text), DisplayIndex).first->second;
    Names.ComparisonOfDisplay.push_back(ComparisonIndex);
}

const std::string& FName::ToString() const
{
    return Table().Displays[DisplayIndex];
}
