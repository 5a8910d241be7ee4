#include "core/Log.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// Counts how often a line formats it.
struct FCountedValue
{
    int* Formats;
};

std::ostream& operator<<(std::ostream& Out, const FCountedValue& Value)
{
    ++*Value.Formats;
    return Out << "value";
}
} // namespace

// A verbose line that would print nowhere is not formatted; one that a capture or the switch hears is,
// word for word.
TEST(Log, AVerboseLineIsFormattedOnlyWhenSomeoneHearsIt)
{
    int Formats = 0;
    LogVerbose("Test", "unheard {}", FCountedValue{&Formats});
    EXPECT_EQ(Formats, 0);
    {
        FLogCapture Log(true);
        LogVerbose("Test", "captured {}", FCountedValue{&Formats});
        EXPECT_EQ(Formats, 1);
        EXPECT_TRUE(Log.Contains("captured value")) << Log.Joined();
    }
    SetVerboseLogging(true);
    LogVerbose("Test", "printed {}", FCountedValue{&Formats});
    SetVerboseLogging(false);
    EXPECT_EQ(Formats, 2);
}
