#pragma once

#include "core/Name.h"
#include "world/InputCoreTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FConfigCache;

// One key of a named action: pressing the key presses the action.
struct FInputActionKeyMapping
{
    FName ActionName;
    FKey Key;

    bool operator==(const FInputActionKeyMapping&) const = default;
};

// Reads one "+ActionMappings=" value of the input settings, as the engine writes it:
// (ActionName="GamepadPress",Key=Gamepad_FaceButton_Bottom), with the modifier switches bShift, bCtrl,
// bAlt and bCmd allowed when False. Nothing, with Error set to a sentence naming the fault, for anything
// else.
std::optional<FInputActionKeyMapping> ParseActionMapping(std::string_view Text, std::string& Error);

// Every action mapping of [/Script/Engine.InputSettings] in the input configuration, in file order. A
// mapping that cannot be read is reported with its text and left out.
std::vector<FInputActionKeyMapping> ReadActionMappings(const FConfigCache& Config);
