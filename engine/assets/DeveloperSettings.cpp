#include "assets/DeveloperSettings.h"

#include "assets/ConfigCache.h"
#include "core/Log.h"

IMPLEMENT_CLASS_FLAGS(UDeveloperSettings, "/Script/DeveloperSettings.DeveloperSettings", CLASS_Abstract)
void UDeveloperSettings::DescribeClass(TClassBuilder<UDeveloperSettings>&) {}

namespace
{
// A configuration value is text; the property decides what it means. It is tried as a string first
// ("/Game/Data/X" or "Hello"), then as a JSON literal (90, 0.5, true, [1, 2]); "True" and "False" are
// the engine's spelling of booleans.
std::vector<FJson> Readings(const std::string& Value)
{
    std::vector<FJson> Candidates{FJson(Value)};
    if (Value == "True" || Value == "False")
    {
        Candidates.emplace_back(Value == "True");
        return Candidates;
    }
    FJson Literal = FJson::parse(Value, nullptr, false);
    if (!Literal.is_discarded() && !Literal.is_string())
    {
        Candidates.push_back(std::move(Literal));
    }
    return Candidates;
}
} // namespace

void UDeveloperSettings::PostInitProperties()
{
    Super::PostInitProperties();
    if (IsClassDefaultObject())
    {
        LoadConfig();
    }
}

void UDeveloperSettings::LoadConfig()
{
    const FConfigCache* Config = FConfigCache::Get();
    UClass* Class = GetClass();
    if (Config == nullptr || Class->GetConfigName().empty())
    {
        return;
    }
    const std::string Source = Format("Default{}.ini [{}]", Class->GetConfigName(), Class->GetPathName());
    for (const auto& [Key, Value] : Config->GetSection(Class->GetConfigName(), Class->GetPathName()))
    {
        const FProperty* Property = Class->FindProperty(Key);
        if (Property == nullptr || !Property->IsSettableFrom(EPropertyTarget::Config))
        {
            LogWarning("Config", "{}: {} is not a setting of {}", Source, Key, Class->GetName());
            continue;
        }
        std::vector<std::string> Errors;
        bool bRead = false;
        for (const FJson& Candidate : Readings(Value))
        {
            FPropertyReadContext Check(Source, EPropertyTarget::Config, true);
            FPropertyReadContext::FScope Scope(Check, Key);
            if (Property->Type->Read(nullptr, Candidate, Check, Property->Flags))
            {
                FPropertyReadContext Context(Source, EPropertyTarget::Config, false);
                Property->Type->Read(Property->ValuePtr(this), Candidate, Context, Property->Flags);
                bRead = true;
                break;
            }
            Errors = Check.GetErrors();
        }
        if (!bRead && !Errors.empty())
        {
            LogWarning("Config", "{}", Errors.back());
        }
    }
}

void UDeveloperSettings::ReloadAllDefaults()
{
    ForEachClass(
        [](UClass* Class)
        {
            if (!Class->IsChildOf(StaticClass()) || !Class->HasDefaultObject())
            {
                return;
            }
            // Back to the built-in defaults first, so a key that the new configuration lacks does not keep
            // the value of the old one.
            auto* Settings = static_cast<UDeveloperSettings*>(Class->GetDefaultObject());
            if (UObject* Fresh = NewObject(nullptr, Class))
            {
                Class->CopyProperties(Settings, Fresh);
                Fresh->MarkPendingKill();
            }
            Settings->LoadConfig();
        });
    CollectGarbage();
}
