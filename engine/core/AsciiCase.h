#pragma once

#include <string>
#include <string_view>

// Lower-cases ASCII letters only: names, paths and configuration keys compare without regard to case
// the same way on every machine, whatever its locale.
inline std::string ToLowerAscii(std::string_view Text)
{
    std::string Lowered(Text);
    for (char& Character : Lowered)
    {
        if (Character >= 'A' && Character <= 'Z')
        {
            Character = static_cast<char>(Character - 'A' + 'a');
        }
    }
    return Lowered;
}
