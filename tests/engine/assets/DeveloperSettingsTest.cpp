/*
 * Covers configuration text on its way into settings. The first two tests write an ini file, build
 * an FConfigCache on its folder and read the class defaults through GetDefault; the last feeds
 * text straight into a cache and checks the list operators.
 */
#include "AssetTestClasses.h"
#include "assets/ConfigCache.h"
#include "core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(DeveloperSettings, ClassDefaultsReadTheirSectionOfTheConfiguration)
{
    FTempFolder Config;
    // The foreign section comes last, so its Volume=99 would win over 7 if sections were not kept
    // apart.
    Config.Write("DefaultGame.ini", R"(; the project's settings
[/Script/Tests.TestSettings]
Root=/Game/Data/Root.Root
Volume=7
bLoud=True
Title=123
[/Script/Other.Section]
Volume=99
)");
    FLogCapture Log;
    {
        // GetDefault is not given the cache; the values apply while this object lives, which is
        // why it has a scope of its own.
        FConfigCache Cache(Config.Path());
        const UTestSettings* Settings = GetDefault<UTestSettings>();
        EXPECT_EQ(Settings->Root.ToString(), "/Game/Data/Root.Root");
        EXPECT_EQ(Settings->Volume, 7);
        EXPECT_TRUE(Settings->bLoud);
        EXPECT_EQ(Settings->Title, "123") << "a string setting keeps digits as text";
    }
    // Without the configuration the class defaults are the built-in ones again.
    EXPECT_EQ(GetDefault<UTestSettings>()->Volume, 3);
    EXPECT_TRUE(GetDefault<UTestSettings>()->Root.IsNull());
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

TEST(DeveloperSettings, BadValuesAreReportedAndLeaveTheDefault)
{
    FTempFolder Config;
    // The section header shares the line with the opening of the string, which makes the line
    // without an equals sign number 5, as the message expects.
    Config.Write("DefaultGame.ini", R"([/Script/Tests.TestSettings]
Volume=loud
Root=/Game/../secrets
Colour=3
this line has no equals sign
)");
    FLogCapture Log;
    FConfigCache Cache(Config.Path());
    EXPECT_EQ(GetDefault<UTestSettings>()->Volume, 3);
    EXPECT_TRUE(GetDefault<UTestSettings>()->Root.IsNull());
    EXPECT_TRUE(
        Log.Contains("DefaultGame.ini [/Script/Tests.TestSettings]: property Volume: expected an integer"))
        << Log.Joined();
    EXPECT_TRUE(Log.Contains("holds '..'"));
    EXPECT_TRUE(Log.Contains("Colour is not a setting of TestSettings"));
    EXPECT_TRUE(Log.Contains("config/DefaultGame.ini:5: expected Key=Value inside a [Section]"));
}

TEST(ConfigCache, ListsAddRemoveAndReplaceValues)
{
    FLogCapture Log;
    // A folder that cannot be read is reported, yet the cache stays usable for ParseText.
    FConfigCache Cache("/nonexistent-config-folder");
    EXPECT_TRUE(Log.Contains("cannot read the configuration folder '/nonexistent-config-folder'"));
    Cache.ParseText("Input", R"([Section]
+Action=A
+Action=B
+Action=C
-Action=B
Single=1
single=2
!Cleared=x
)",
                    "test");
    // Adding A, B and C and removing B leaves A and C. Lookups ignore case, so Single and single
    // are one key, and the plain second assignment replaces 1 with 2.
    EXPECT_EQ(Cache.GetArray("input", "section", "ACTION"), (std::vector<std::string>{"A", "C"}));
    ASSERT_NE(Cache.GetString("Input", "Section", "Single"), nullptr);
    EXPECT_EQ(*Cache.GetString("Input", "Section", "Single"), "2");
    EXPECT_EQ(Cache.GetString("Input", "Section", "Cleared"), nullptr);
    EXPECT_EQ(Cache.GetString("Game", "Section", "Single"), nullptr);
}
