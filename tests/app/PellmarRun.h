#pragma once

#include <string>
#include <vector>

// What one run of the `pellmar` program left behind.
struct FPellmarRun
{
    // The exit code, or -1 when the program did not end by itself.
    int ExitCode = -1;
    // Everything it wrote to its standard error: the messages a player reads.
    std::string Errors;
};

// Runs `pellmar` with Arguments as a player does from a shell, and waits for it to end.
FPellmarRun RunPellmar(const std::vector<std::string>& Arguments);
