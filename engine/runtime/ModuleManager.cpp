/*
 * Holds the registered modules in one list, which is started front to back and shut down back to
 * front. Registrars run while static objects are initialised, in no fixed order between source
 * files, so the manager and the project name are function-local statics, built on first use.
 */
#include "runtime/ModuleManager.h"

#include "core/Log.h"

#include <algorithm>

FModuleManager& FModuleManager::Get()
{
    static FModuleManager Instance;
    return Instance;
}

void FModuleManager::RegisterStaticModule(std::string Name, FFactory Factory)
{
    if (IsModuleRegistered(Name))
    {
        LogError("Modules", "module '{}' is registered twice", Name);
        return;
    }
    Entries.push_back({std::move(Name), std::move(Factory), nullptr});
}

void FModuleManager::StartupModules()
{
    for (FEntry& Entry : Entries)
    {
        // A null Module means not running, so a repeated call starts only modules that were
        // registered or shut down since.
        if (Entry.Module == nullptr)
        {
            Entry.Module = Entry.Factory();
            Entry.Module->StartupModule();
            LogVerbose("Modules", "started module {}", Entry.Name);
        }
    }
}

void FModuleManager::ShutdownModules()
{
    for (auto Entry = Entries.rbegin(); Entry != Entries.rend(); ++Entry)
    {
        // A module that declines automatic shutdown stays in its entry, still started.
        if (Entry->Module != nullptr && Entry->Module->SupportsAutomaticShutdown())
        {
            Entry->Module->ShutdownModule();
            Entry->Module.reset();
        }
    }
}

bool FModuleManager::IsModuleRegistered(const std::string& Name) const
{
    return std::any_of(Entries.begin(), Entries.end(),
                       [&](const FEntry& Entry) { return Entry.Name == Name; });
}

namespace
{
std::string& ProjectName()
{
    static std::string Name;
    return Name;
}
} // namespace

const std::string& GetInternalProjectName()
{
    return ProjectName();
}

void SetInternalProjectName(std::string Name)
{
    ProjectName() = std::move(Name);
}

FStaticModuleRegistrar::FStaticModuleRegistrar(const char* Name, FModuleManager::FFactory Factory,
                                               const char* InProjectName)
{
    FModuleManager::Get().RegisterStaticModule(Name, std::move(Factory));
    SetInternalProjectName(InProjectName);
}
