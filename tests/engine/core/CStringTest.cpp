/*
 * Checks how FCString reads text as a boolean and how it compares strings without regard to case.
 */
#include "core/CString.h"

#include <gtest/gtest.h>

TEST(CString, ToBoolReadsWordsAndNumbers)
{
    struct FCase
    {
        const char* Text;
        bool bExpected;
    };
    // Words have to match as a whole, so "yes!" is false. Otherwise the leading integer decides:
    // "12abc" reads as 12, while "0x10" stops at its 0. 4294967296 is 2^32, which would become
    // zero if cut to 32 bits.
    const FCase Cases[] = {
        {"True", true},
        {"yes", true},
        {"ON", true},
        {"1", true},
        {"2", true},
        {"-3", true},
        {" 7", true},
        {"12abc", true},
        {"007", true},
        {"False", false},
        {"NO", false},
        {"off", false},
        {"0", false},
        {"000", false},
        {"-0", false},
        {"abc", false},
        {"", false},
        {"yes!", false},
        {"onn", false},
        {"0x10", false},
        // Beyond any integer type: still a number other than zero.
        {"99999999999999999999999", true},
        {"4294967296", true},
        {"-2147483648", true},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FCString::ToBool(Case.Text), Case.bExpected) << "'" << Case.Text << "'";
    }
}

TEST(CString, StricmpIgnoresTheCaseOfLetters)
{
    EXPECT_EQ(FCString::Stricmp("Vt.DebugGrid", "vt.debuggrid"), 0);
    // Only the sign of the result is fixed; a string that merely continues another sorts after it.
    EXPECT_LT(FCString::Stricmp("abc", "ABD"), 0);
    EXPECT_GT(FCString::Stricmp("abcd", "ABC"), 0);
    EXPECT_LT(FCString::Stricmp("", "a"), 0);
}
