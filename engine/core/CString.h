#pragma once

#include <string_view>

// The engine's readings of text.
struct FCString
{
    // "True", "Yes" and "On" in any letter case are true, "False", "No" and "Off" false; any other text
    // is true exactly when it starts (after blanks and a sign) with an integer other than zero. The
    // integer is read by its digits, so a number beyond any integer type still reads as true.
    static bool ToBool(std::string_view Text);
    // Compares ignoring the case of ASCII letters: below 0, 0 or above 0, as strcmp.
    static int Stricmp(std::string_view A, std::string_view B);
};
