#include "app/PellmarRun.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

// What cannot be a script stops the program before the game starts, as a bad line of one does: a folder
// would read as no events at all, and /dev/zero or a huge file would fill the memory.
TEST(InputScriptRun, RefusesAFolderADeviceAndAnOversizedFile)
{
    const FTempFolder Folder;
    const std::filesystem::path Huge = Folder.Write("huge.txt", "");
    // Sparse: one byte past the bound, without writing 16 MiB.
    std::filesystem::resize_file(Huge, (std::uintmax_t(16) << 20) + 1);
    struct FCase
    {
        std::string Script;
        std::string Message;
    };
    const FCase Cases[] = {
        {Folder.Path().string(), Folder.Path().string() + " is not a regular file"},
        {"/dev/zero", "the input script /dev/zero is not a regular file"},
        {Huge.string(), Huge.string() + " is larger than 16 MiB"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Script);
        const FPellmarRun Run = RunPellmar({"--headless", "--frames", "1", "--input", Case.Script});
        EXPECT_EQ(Run.ExitCode, 2);
        EXPECT_NE(Run.Errors.find("pellmar: the input script " + Case.Script), std::string::npos)
            << Run.Errors;
        EXPECT_NE(Run.Errors.find(Case.Message), std::string::npos) << Run.Errors;
        EXPECT_EQ(Run.Errors.find("began play"), std::string::npos) << "nothing has run";
    }
}
