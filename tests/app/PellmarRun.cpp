/*
 * Starts the program as a child process with its standard output discarded and its standard error
 * sent to a temporary file, waits for it, then turns the wait status and the file into the result.
 */
#include "app/PellmarRun.h"

#include "support/TempFolder.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

FPellmarRun RunPellmar(const std::vector<std::string>& Arguments)
{
    // A file rather than a pipe: the program may write more than a pipe holds before it ends.
    const FTempFolder Folder;
    const std::filesystem::path ErrorFile = Folder.Path() / "stderr.txt";
    // These pointers borrow the strings of Arguments, which outlive the spawn call.
    std::vector<char*> Argv{const_cast<char*>(PELLMAR_BINARY)};
    for (const std::string& Argument : Arguments)
    {
        Argv.push_back(const_cast<char*>(Argument.c_str()));
    }
    Argv.push_back(nullptr);

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t Child = 0;
    const int Failure = posix_spawn(&Child, PELLMAR_BINARY, &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    FPellmarRun Run;
    int Status = 0;
    // Without a child there is nothing to wait for, and the default result goes back: -1 and no
    // text.
    if (Failure != 0 || ::waitpid(Child, &Status, 0) != Child)
    {
        return Run;
    }
    Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    std::ifstream In(ErrorFile, std::ios::binary);
    Run.Errors.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    return Run;
}
