/*
 * Reads and compares text without building new strings. ToBool tries the known words through
 * Stricmp first and only then looks for a number.
 */
#include "core/CString.h"

#include <cctype>

int FCString::Stricmp(std::string_view A, std::string_view B)
{
    for (size_t Index = 0; Index < A.size() && Index < B.size(); ++Index)
    {
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        const int X = std::tolower(static_cast<unsigned char>(A[Index]));
        const int Y = std::tolower(static_cast<unsigned char>(B[Index]));
        if (X != Y)
        {
            return X - Y;
        }
    }
    // Equal up to the shorter length: the shorter text sorts first, so "ab" comes before "abc".
    return A.size() == B.size() ? 0 : A.size() < B.size() ? -1 : 1;
}

bool FCString::ToBool(std::string_view Text)
{
    for (const std::string_view Word : {"True", "Yes", "On"})
    {
        if (Stricmp(Text, Word) == 0)
        {
            return true;
        }
    }
    for (const std::string_view Word : {"False", "No", "Off"})
    {
        if (Stricmp(Text, Word) == 0)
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
        // Leading zeros are passed over, so "-007" is true. The scan ends at the first character
        // that is not a digit, so "0.5" is false.
        if (Text[Index] != '0')
        {
            return true;
        }
    }
    return false;
}
