#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The memory of strings a frame no longer needs, for the next frame's strings. A frame hands its strings
// back in the order it made them and the next one takes them in that order, so in steady play each text
// lands in the memory the same text had a frame earlier and nothing is allocated.
class FSpareStrings
{
public:
    // Takes String's memory; String is left empty.
    void Keep(std::string& String);
    // A string holding Text, in the memory of the string kept longest ago when there is one.
    std::string Take(std::string_view Text);

private:
    std::vector<std::string> Strings;
    // Strings before this one have been taken and hold no memory.
    size_t NextTaken = 0;
};
