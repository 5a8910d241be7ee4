/*
 * Keeps a list of named commands and runs one from a typed line. Execute splits the line into
 * words, looks the first up without regard to case and passes the others on as arguments.
 * Registration goes through the same lookup, which keeps names unique, so whichever entry Find
 * meets is the only one.
 */
#include "console/ConsoleManager.h"

#include "core/CString.h"
#include "core/Log.h"

#include <algorithm>
#include <cctype>

FConsoleManager& FConsoleManager::Get()
{
    // Made on first use, so code that registers commands during static initialisation finds it
    // ready.
    static FConsoleManager Manager;
    return Manager;
}

const FConsoleManager::FCommand* FConsoleManager::Find(std::string_view Name) const
{
    const auto Found = std::ranges::find_if(Commands, [Name](const FCommand& Command)
                                            { return FCString::Stricmp(Command.Name, Name) == 0; });
    // Points into the vector: registering or removing a command can leave it dangling.
    return Found != Commands.end() ? &*Found : nullptr;
}

bool FConsoleManager::RegisterConsoleCommand(std::string Name, std::string Help,
                                             FConsoleCommandWithWorldAndArgsDelegate Command, unsigned)
{
    if (Find(Name) != nullptr)
    {
        LogError("Console", "the console command {} is registered already", Name);
        return false;
    }
    Commands.push_back({std::move(Name), std::move(Help), std::move(Command)});
    return true;
}

void FConsoleManager::UnregisterConsoleObject(std::string_view Name)
{
    std::erase_if(Commands,
                  [Name](const FCommand& Command) { return FCString::Stricmp(Command.Name, Name) == 0; });
}

std::string FConsoleManager::GetHelp(std::string_view Name) const
{
    const FCommand* Command = Find(Name);
    return Command != nullptr ? Command->Help : std::string();
}

std::vector<std::string> FConsoleManager::SplitLine(std::string_view Line)
{
    std::vector<std::string> Words;
    size_t Index = 0;
    while (Index < Line.size())
    {
        if (std::isspace(static_cast<unsigned char>(Line[Index])))
        {
            ++Index;
            continue;
        }
        std::string Word;
        if (Line[Index] == '"')
        {
            const size_t Close = Line.find('"', Index + 1);
            // A quote that is never closed takes the rest of the line.
            const size_t End = Close == std::string_view::npos ? Line.size() : Close;
            Word = Line.substr(Index + 1, End - Index - 1);
            // Steps past the closing quote. Without one, Index ends up one beyond the size, which
            // the loop condition still handles.
            Index = End + 1;
        }
        else
        {
            // A quote inside a word is an ordinary character: a"b c" gives the two words a"b and
            // c". Only a quote at the start of a word groups, and "" gives an empty word.
            while (Index < Line.size() && !std::isspace(static_cast<unsigned char>(Line[Index])))
            {
                Word += Line[Index++];
            }
        }
        Words.push_back(std::move(Word));
    }
    return Words;
}

bool FConsoleManager::Execute(std::string_view Line, UWorld* World)
{
    std::vector<std::string> Words = SplitLine(Line);
    if (Words.empty())
    {
        // A blank line counts as success, so it draws no warning.
        return true;
    }
    const FCommand* Command = Find(Words.front());
    if (Command == nullptr)
    {
        LogWarning("Console", "unknown command '{}'", Words.front());
        return false;
    }
    const std::vector<std::string> Args(Words.begin() + 1, Words.end());
    // A copy: the command may unregister itself, or others.
    const FConsoleCommandWithWorldAndArgsDelegate Run = Command->Execute;
    Run(Args, World);
    return true;
}
