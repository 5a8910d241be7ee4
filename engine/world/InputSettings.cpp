/*
 * Turns the action mapping lines of the input configuration into action and key pairs.
 * ReadActionMappings passes each configured value to ParseActionMapping, which strips the
 * parentheses, has SplitFields cut the body at its commas and UnquoteValue clean each value, and
 * then matches the field names. The parser is strict: the first fault ends that mapping with an
 * error text, which ReadActionMappings logs before it goes on to the next value.
 */
#include "world/InputSettings.h"

#include "assets/ConfigCache.h"
#include "core/CString.h"
#include "core/Format.h"
#include "core/Log.h"

#include <algorithm>
#include <cctype>

namespace
{
constexpr const char* InputSettingsSection = "/Script/Engine.InputSettings";

std::string_view Trim(std::string_view Text)
{
    // The cast is needed because std::isspace is undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    while (!Text.empty() && std::isspace(static_cast<unsigned char>(Text.front())))
    {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && std::isspace(static_cast<unsigned char>(Text.back())))
    {
        Text.remove_suffix(1);
    }
    return Text;
}

// Splits "A=1,B="x,y"" at the commas outside quotes; false for an unclosed quote.
bool SplitFields(std::string_view Body, std::vector<std::string_view>& Fields)
{
    bool bInQuotes = false;
    size_t Start = 0;
    for (size_t Index = 0; Index < Body.size(); ++Index)
    {
        if (Body[Index] == '"')
        {
            bInQuotes = !bInQuotes;
        }
        else if (Body[Index] == ',' && !bInQuotes)
        {
            // The fields are views into Body, so the text behind it must outlive them. For the
            // example above they are A=1 and B="x,y", with the quotes still on.
            Fields.push_back(Body.substr(Start, Index - Start));
            Start = Index + 1;
        }
    }
    // The last field has no comma after it. An empty body or a trailing comma adds an empty field
    // here, which ParseActionMapping refuses because it holds no equals sign.
    Fields.push_back(Body.substr(Start));
    return !bInQuotes;
}

// A value, without its quotes when it has them; false for a quote that is not at both ends.
bool UnquoteValue(std::string_view Value, std::string& Out)
{
    Value = Trim(Value);
    // The size test keeps a lone quote from counting as both the opening and the closing one; it
    // is then refused by the search below.
    if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
    {
        Value = Value.substr(1, Value.size() - 2);
    }
    if (Value.find('"') != std::string_view::npos)
    {
        return false;
    }
    Out = Value;
    return true;
}
} // namespace

std::optional<FInputActionKeyMapping> ParseActionMapping(std::string_view Text, std::string& Error)
{
    const std::string_view Trimmed = Trim(Text);
    // The size is tested first because front and back must not be called on an empty view.
    if (Trimmed.size() < 2 || Trimmed.front() != '(' || Trimmed.back() != ')')
    {
        Error = "an action mapping is written in parentheses: (ActionName=\"Name\",Key=KeyName)";
        return std::nullopt;
    }
    std::vector<std::string_view> Fields;
    if (!SplitFields(Trimmed.substr(1, Trimmed.size() - 2), Fields))
    {
        Error = "a quote is not closed";
        return std::nullopt;
    }
    std::string ActionName;
    std::string Key;
    std::vector<std::string> Seen;
    for (const std::string_view Field : Fields)
    {
        // Only the first equals sign separates name and value, so ActionName=a=b gives the value
        // a=b.
        const size_t Equals = Field.find('=');
        std::string Value;
        if (Equals == std::string_view::npos || !UnquoteValue(Field.substr(Equals + 1), Value))
        {
            Error = Format("'{}' is not Name=Value", Trim(Field));
            return std::nullopt;
        }
        const std::string Name(Trim(Field.substr(0, Equals)));
        // Names are compared without case, as they are when matched below, so Key and KEY in one
        // mapping count as the same field given twice.
        if (std::ranges::any_of(Seen, [&Name](const std::string& Other)
                                { return FCString::Stricmp(Name, Other) == 0; }))
        {
            Error = Format("{} is given twice", Name);
            return std::nullopt;
        }
        Seen.push_back(Name);
        if (FCString::Stricmp(Name, "ActionName") == 0)
        {
            ActionName = Value;
        }
        else if (FCString::Stricmp(Name, "Key") == 0)
        {
            Key = Value;
        }
        else if (FCString::Stricmp(Name, "bShift") == 0 || FCString::Stricmp(Name, "bCtrl") == 0 ||
                 FCString::Stricmp(Name, "bAlt") == 0 || FCString::Stricmp(Name, "bCmd") == 0)
        {
            // The game binds no chords; a mapping that asks for one would otherwise fire without it.
            if (FCString::Stricmp(Value, "False") != 0)
            {
                Error = Format("{}={}: modifier keys are not supported, only False", Name, Value);
                return std::nullopt;
            }
        }
        else
        {
            Error = Format("unknown field '{}' (known: ActionName, Key, bShift, bCtrl, bAlt, bCmd)", Name);
            return std::nullopt;
        }
    }
    // An empty value such as Key="" is treated like a field that was left out. When both are
    // missing, the error names ActionName.
    if (ActionName.empty() || Key.empty())
    {
        Error = Format("the mapping names no {}", ActionName.empty() ? "ActionName" : "Key");
        return std::nullopt;
    }
    // The key name is not compared with the keys in EKeys, so a name not listed there still makes
    // a mapping.
    return FInputActionKeyMapping{FName(ActionName), FKey(FName(Key))};
}

std::vector<FInputActionKeyMapping> ReadActionMappings(const FConfigCache& Config)
{
    std::vector<FInputActionKeyMapping> Mappings;
    for (const std::string& Value : Config.GetArray("Input", InputSettingsSection, "ActionMappings"))
    {
        std::string Error;
        if (std::optional<FInputActionKeyMapping> Mapping = ParseActionMapping(Value, Error))
        {
            // Mappings are not merged here, so one action can have several keys and one key can
            // serve several actions.
            Mappings.push_back(*Mapping);
        }
        else
        {
            LogError("Input", "DefaultInput.ini [{}] ActionMappings={}: {}; the mapping is left out",
                     InputSettingsSection, Value, Error);
        }
    }
    return Mappings;
}
