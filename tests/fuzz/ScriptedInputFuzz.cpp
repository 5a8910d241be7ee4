// The scripted input of headless runs: the input is the text of a script.
#include "backend/ScriptedInput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    std::string Error;
    ParseScriptedInput(std::string_view(reinterpret_cast<const char*>(Data), Size), Error);
    return 0;
}
