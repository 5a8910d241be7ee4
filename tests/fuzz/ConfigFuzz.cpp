// Ini configuration: the input is read as each of the project's configuration files, then every settings
// class and the input bindings are read from it, as the engine does at start.
#include "assets/ConfigCache.h"
#include "assets/DeveloperSettings.h"
#include "core/Log.h"
#include "world/InputSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FLogCapture Quiet;
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    {
        FConfigCache Config;
        for (const std::string Name : {"Engine", "Game", "Input"})
        {
            Config.ParseText(Name, Text, "config/Default" + Name + ".ini");
        }
        UDeveloperSettings::ReloadAllDefaults();
        ReadActionMappings(Config);
    }
    // The settings go back to their built-in values, so that no input leaves anything for the next one.
    UDeveloperSettings::ReloadAllDefaults();
    return 0;
}
