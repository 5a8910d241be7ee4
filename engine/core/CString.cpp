#include "core/CString.h"

#include <algorithm>
#include <cctype>

namespace
{
bool EqualsIgnoreCase(std::string_view A, std::string_view B)
{
    return std::ranges::equal(A, B,
                              [](char X, char Y) {
                                  return std::tolower(static_cast<unsigned char>(X)) ==
                                         std::tolower(static_cast<unsigned char>(Y));
                              });
}
} // namespace

bool FCString::ToBool(std::string_view Text)
{
    for (const std::string_view Word : {"True", "Yes", "On"})
    {
        if (EqualsIgnoreCase(Text, Word))
        {
            return true;
        }
    }
    for (const std::string_view Word : {"False", "No", "Off"})
    {
        if (EqualsIgnoreCase(Text, Word))
        {
            return false;
        }
    }
    size_t Index = 0;
    while (Index < Text.size() && std::isspace(static_cast<unsigned char>(Text[Index])))
    {
        ++Index;
    }
    if (Index < Text.size() && (Text[Index] == '+' || Text[Index] == '-'))
    {
        ++Index;
    }
    // Converting the number could overflow; only whether it is zero matters.
    for (; Index < Text.size() && std::isdigit(static_cast<unsigned char>(Text[Index])); ++Index)
    {
        if (Text[Index] != '0')
        {
            return true;
        }
    }
    return false;
}
