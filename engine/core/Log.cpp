/*
 * Hands each log line to the live captures and then, unless it is held back, to stderr. Captures
 * add themselves to a shared list when constructed and leave it when destroyed, and LogMessage
 * walks that list for every line.
 */
#include "core/Log.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Created on first use, so logging works even while other files' globals are still being
// constructed.
std::vector<FLogCapture*>& Captures()
{
    static std::vector<FLogCapture*> Instance;
    return Instance;
}

bool GVerbose = false;

const char* VerbosityLabel(ELogVerbosity Verbosity)
{
    switch (Verbosity)
    {
    case ELogVerbosity::Error:
        return "Error: ";
    case ELogVerbosity::Warning:
        return "Warning: ";
    case ELogVerbosity::Display:
    case ELogVerbosity::Verbose:
        break;
    }
    return "";
}
} // namespace

void SetVerboseLogging(bool bEnabled)
{
    GVerbose = bEnabled;
}

bool IsVerboseLineHeard()
{
    // Must match the tests in LogMessage: captures record verbose lines even with the switch off.
    return GVerbose || !Captures().empty();
}

void LogMessage(ELogVerbosity Verbosity, std::string_view Category, std::string_view Message)
{
    bool bQuiet = false;
    // Recording comes before the checks below, so captures also get lines that are not printed.
    // One quiet capture is enough to silence stderr, whatever the others ask for.
    for (FLogCapture* Capture : Captures())
    {
        Capture->Records.push_back({Verbosity, std::string(Category), std::string(Message)});
        bQuiet = bQuiet || Capture->bQuiet;
    }
    if (bQuiet || (Verbosity == ELogVerbosity::Verbose && !GVerbose))
    {
        return;
    }
    // A string_view need not end in a zero byte, so the length is passed as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "[%.*s] %s%.*s\n", static_cast<int>(Category.size()), Category.data(),
                 VerbosityLabel(Verbosity), static_cast<int>(Message.size()), Message.data());
}

FLogCapture::FLogCapture(bool bInQuiet) : bQuiet(bInQuiet)
{
    Captures().push_back(this);
}

FLogCapture::~FLogCapture()
{
    std::erase(Captures(), this);
}

bool FLogCapture::Contains(std::string_view Text) const
{
    // Messages are searched one at a time, so a match cannot span two records.
    return std::any_of(Records.begin(), Records.end(),
                       [Text](const FLogRecord& Record)
                       { return Record.Message.find(Text) != std::string::npos; });
}

bool FLogCapture::HasErrors() const
{
    return std::any_of(Records.begin(), Records.end(),
                       [](const FLogRecord& Record) {
                           // Warnings count as errors here.
                           return Record.Verbosity == ELogVerbosity::Error ||
                                  Record.Verbosity == ELogVerbosity::Warning;
                       });
}

std::string FLogCapture::Joined() const
{
    std::string Out;
    for (const FLogRecord& Record : Records)
    {
        Out += Record.Message;
        Out += '\n';
    }
    return Out;
}
