#pragma once

#include "core/Format.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class ELogVerbosity
{
    Error,
    Warning,
    Display,
    Verbose,
};

struct FLogRecord
{
    ELogVerbosity Verbosity;
    std::string Category;
    std::string Message;
};

// Log lines go to stderr, and to every capture that is alive (tests read what the engine reported).
void LogMessage(ELogVerbosity Verbosity, std::string_view Category, std::string_view Message);

// Verbose lines are dropped unless switched on; the others always print.
void SetVerboseLogging(bool bEnabled);
// Whether a verbose line reaches anyone: it prints, or a capture is alive.
bool IsVerboseLineHeard();

template <class... Args>
void LogError(std::string_view Category, std::string_view Pattern, const Args&... Values)
{
    LogMessage(ELogVerbosity::Error, Category, Format(Pattern, Values...));
}
template <class... Args>
void LogWarning(std::string_view Category, std::string_view Pattern, const Args&... Values)
{
    LogMessage(ELogVerbosity::Warning, Category, Format(Pattern, Values...));
}
template <class... Args>
void LogDisplay(std::string_view Category, std::string_view Pattern, const Args&... Values)
{
    LogMessage(ELogVerbosity::Display, Category, Format(Pattern, Values...));
}
template <class... Args>
void LogVerbose(std::string_view Category, std::string_view Pattern, const Args&... Values)
{
    // Rules log verbose lines in the frames where things happen; a line nobody hears is not formatted.
    if (IsVerboseLineHeard())
    {
        LogMessage(ELogVerbosity::Verbose, Category, Format(Pattern, Values...));
    }
}

// Records every line logged while it lives; with bQuiet the lines are kept off stderr.
class FLogCapture
{
public:
    explicit FLogCapture(bool bQuiet = true);
    ~FLogCapture();
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

    const std::vector<FLogRecord>& GetRecords() const { return Records; }
    bool Contains(std::string_view Text) const;
    bool HasErrors() const;
    std::string Joined() const;
    void Clear() { Records.clear(); }

private:
    friend void LogMessage(ELogVerbosity, std::string_view, std::string_view);
    std::vector<FLogRecord> Records;
    bool bQuiet;
};
