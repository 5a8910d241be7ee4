/*
 * Saves and loads a window size through a small ini file and checks the values, the messages for
 * damaged or unwritable files and the default path. The file tests work in a temporary folder with
 * a log capture of their own. The path test instead changes HOME and XDG_CONFIG_HOME, and scoped
 * objects put both back afterwards.
 */
#include "sdl/WindowSizeFile.h"
#include "core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
// Sets an environment variable for one test and puts the old value back.
class FScopedEnvironment
{
public:
    // Name stays a bare pointer, so the caller's string must outlive this object; the tests pass
    // literals. The old value is copied first, because the pointer from getenv may not survive
    // setenv.
    FScopedEnvironment(const char* InName, const char* Value) : Name(InName)
    {
        if (const char* Old = std::getenv(Name))
        {
            OldValue = Old;
        }
        Value == nullptr ? unsetenv(Name) : setenv(Name, Value, 1);
    }
    // A variable that was unset is unset again, while one that was set but empty gets its empty
    // value back: the optional tells the two apart.
    ~FScopedEnvironment() { OldValue ? setenv(Name, OldValue->c_str(), 1) : unsetenv(Name); }
    FScopedEnvironment(const FScopedEnvironment&) = delete;
    FScopedEnvironment& operator=(const FScopedEnvironment&) = delete;

private:
    const char* Name;
    std::optional<std::string> OldValue;
};
} // namespace

TEST(WindowSizeFile, KeepsTheSizeAcrossRuns)
{
    FTempFolder Folder;
    // Nothing in this test creates the parent folder, so the first save has to.
    const std::filesystem::path File = Folder.Path() / "pellmar" / "window.ini";
    FLogCapture Log;
    EXPECT_FALSE(LoadWindowSize(File)) << "no file yet";
    ASSERT_TRUE(SaveWindowSize(File, {1600, 900}));
    EXPECT_EQ(LoadWindowSize(File), FIntPoint(1600, 900));
    ASSERT_TRUE(SaveWindowSize(File, {800, 600}));
    EXPECT_EQ(LoadWindowSize(File), FIntPoint(800, 600));
    EXPECT_TRUE(Log.GetRecords().empty()) << Log.Joined();
    EXPECT_FALSE(std::filesystem::exists(File.string() + ".tmp"));
}

TEST(WindowSizeFile, IgnoresADamagedFileAndSaysWhy)
{
    // Fault is searched for as a part of the message, so a row may give just the piece that
    // matters, as the last two do with the rejected value.
    const struct
    {
        const char* Text;
        const char* Fault;
    } Cases[] = {
        {"\x89PNG\r\n", "line 1 is neither a [section] nor a key=value line"},
        {"[Window]\nWidth=1280\n", "[Window] needs both Width and Height"},
        {"[Other]\nWidth=1280\nHeight=720\n", "[Window] needs both Width and Height"},
        {"[Window]\nWidth=wide\nHeight=720\n",
         "line 2: Width needs a whole number from 64 to 16384, not 'wide'"},
        {"[Window]\nWidth=1280\nHeight=0\n", "line 3: Height needs a whole number from 64 to 16384, not '0'"},
        {"[Window]\nWidth=99999999999\nHeight=720\n", "not '99999999999'"},
        {"[Window]\nWidth=1280px\nHeight=720\n", "not '1280px'"},
    };
    FTempFolder Folder;
    for (const auto& Case : Cases)
    {
        const std::filesystem::path File = Folder.Write("window.ini", Case.Text);
        FLogCapture Log;
        EXPECT_FALSE(LoadWindowSize(File)) << Case.Text;
        EXPECT_TRUE(Log.Contains(File.string())) << Log.Joined();
        EXPECT_TRUE(Log.Contains(Case.Fault)) << Log.Joined();
    }
}

TEST(WindowSizeFile, AcceptsCommentsSpacesAndOtherKeys)
{
    FTempFolder Folder;
    const std::filesystem::path File = Folder.Write(
        "window.ini", "; kept by the game\r\n[Window]\r\n  Width = 1024 \r\nMaximised=1\r\nHeight=768\r\n");
    EXPECT_EQ(LoadWindowSize(File), FIntPoint(1024, 768));
}

TEST(WindowSizeFile, LivesInTheUsersConfigurationFolder)
{
    const FScopedEnvironment Home("HOME", "/home/player");
    {
        const FScopedEnvironment ConfigHome("XDG_CONFIG_HOME", "/custom/config");
        EXPECT_EQ(DefaultWindowSizeFile(), "/custom/config/pellmar/window.ini");
    }
    // Unset, relative and empty values all fall back to .config under HOME. The cast gives the
    // list a single element type, which a bare nullptr beside string literals would not.
    for (const char* Ignored : {static_cast<const char*>(nullptr), "relative/config", ""})
    {
        const FScopedEnvironment ConfigHome("XDG_CONFIG_HOME", Ignored);
        EXPECT_EQ(DefaultWindowSizeFile(), "/home/player/.config/pellmar/window.ini");
    }
    const FScopedEnvironment NoConfigHome("XDG_CONFIG_HOME", nullptr);
    // Destruction runs in reverse, so this puts /home/player back first and the outermost object
    // then restores the HOME from before the test.
    const FScopedEnvironment NoHome("HOME", nullptr);
    EXPECT_TRUE(DefaultWindowSizeFile().empty());
}

TEST(WindowSizeFile, ReportsAFileThatCannotBeWritten)
{
    FTempFolder Folder;
    // A file where the folder should be.
    const std::filesystem::path Blocker = Folder.Write("pellmar", "not a folder");
    FLogCapture Log;
    EXPECT_FALSE(SaveWindowSize(Blocker / "window.ini", {800, 600}));
    EXPECT_TRUE(Log.Contains((Blocker / "window.ini").string())) << Log.Joined();
}
