#include "core/Name.h"

#include <deque>
#include <unordered_map>

namespace
{
// Index 0 of both tables is the empty name, so a default FName is "None" without a lookup.
struct FNameTable
{
    std::deque<std::string> Displays{""};
    std::unordered_map<std::string, uint32> DisplayByText{{"", 0}};
    std::unordered_map<std::string, uint32> ComparisonByFolded{{"", 0}};
};

FNameTable& Table()
{
    static FNameTable Instance;
    return Instance;
}

std::string Fold(std::string_view Text)
{
    std::string Folded(Text);
    for (char& Character : Folded)
    {
        if (Character >= 'A' && Character <= 'Z')
        {
            Character = static_cast<char>(Character - 'A' + 'a');
        }
    }
    return Folded;
}
} // namespace

FName::FName(std::string_view Text)
{
    FNameTable& Names = Table();
    std::string Key(Text);
    auto Display = Names.DisplayByText.find(Key);
    if (Display == Names.DisplayByText.end())
    {
        Names.Displays.push_back(Key);
        Display = Names.DisplayByText.emplace(Key, static_cast<uint32>(Names.Displays.size() - 1)).first;
    }
    DisplayIndex = Display->second;
    auto Comparison = Names.ComparisonByFolded.try_emplace(Fold(Text), DisplayIndex).first;
    ComparisonIndex = Comparison->second;
}

const std::string& FName::ToString() const
{
    return Table().Displays[DisplayIndex];
}
