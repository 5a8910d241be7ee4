#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A module of code linked into the program. The engine starts every registered module before the game
// instance and shuts them down, in reverse, after it.
class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;
    virtual void StartupModule() {}
    virtual void ShutdownModule() {}
    virtual bool IsGameModule() const { return false; }
    virtual bool SupportsAutomaticShutdown() const { return true; }
};

// A game module with no start-up or shut-down work of its own.
class FDefaultGameModuleImpl : public IModuleInterface
{
public:
    bool IsGameModule() const override { return true; }
};

class FModuleManager
{
public:
    using FFactory = std::function<std::unique_ptr<IModuleInterface>()>;

    static FModuleManager& Get();

    void RegisterStaticModule(std::string Name, FFactory Factory);
    void StartupModules();
    void ShutdownModules();

    bool IsModuleRegistered(const std::string& Name) const;

private:
    struct FEntry
    {
        std::string Name;
        FFactory Factory;
        std::unique_ptr<IModuleInterface> Module;
    };
    std::vector<FEntry> Entries;
};

// The project's internal name, set by the primary game module.
const std::string& GetInternalProjectName();
void SetInternalProjectName(std::string Name);

struct FStaticModuleRegistrar
{
    FStaticModuleRegistrar(const char* Name, FModuleManager::FFactory Factory, const char* ProjectName);
};

// In one source file of a game module: registers the module at start-up and names the project.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, ProjectName)                              \
    static const FStaticModuleRegistrar ModuleName##ModuleRegistrar(                                         \
        #ModuleName, [] { return std::unique_ptr<IModuleInterface>(new ModuleImplClass()); }, ProjectName);
