#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class UWorld;

enum EConsoleVariableFlags : unsigned
{
    ECVF_Default = 0,
};

using FConsoleCommandWithWorldAndArgsDelegate =
    std::function<void(const std::vector<std::string>& Args, UWorld* World)>;

// The console's commands, by name (compared without regard to case). A line is the command's name and
// its arguments, separated by blanks.
class FConsoleManager
{
public:
    static FConsoleManager& Get();

    // False, with a message, when a command of that name exists already.
    bool RegisterConsoleCommand(std::string Name, std::string Help,
                                FConsoleCommandWithWorldAndArgsDelegate Command,
                                unsigned Flags = ECVF_Default);
    void UnregisterConsoleObject(std::string_view Name);
    bool IsRegistered(std::string_view Name) const { return Find(Name) != nullptr; }
    // Empty for an unknown command.
    std::string GetHelp(std::string_view Name) const;

    // Runs the command a line names in World (which may be null). False, with a message, for an unknown
    // command; an empty line does nothing.
    bool Execute(std::string_view Line, UWorld* World);

    // The words of a line: split at blanks, a word in double quotes kept whole.
    static std::vector<std::string> SplitLine(std::string_view Line);

private:
    struct FCommand
    {
        std::string Name;
        std::string Help;
        FConsoleCommandWithWorldAndArgsDelegate Execute;
    };
    const FCommand* Find(std::string_view Name) const;

    std::vector<FCommand> Commands;
};
