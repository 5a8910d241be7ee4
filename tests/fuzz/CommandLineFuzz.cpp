// The command line: the input is the program's arguments, separated by NUL bytes as argv keeps them.
#include "runtime/LaunchOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    std::vector<std::string> Arguments;
    std::string_view Rest(reinterpret_cast<const char*>(Data), Size);
    while (!Rest.empty())
    {
        const size_t End = Rest.find('\0');
        Arguments.emplace_back(Rest.substr(0, End));
        Rest.remove_prefix(End == std::string_view::npos ? Rest.size() : End + 1);
    }
    std::string Error;
    ParseLaunchOptions(Arguments, Error);
    return 0;
}
