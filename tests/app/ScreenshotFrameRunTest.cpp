/*
 * Runs the program twice, headless for four frames, to check which pictures --screenshot-frame
 * leaves and that it refuses a frame beyond the run.
 */
#include "PellmarRun.h"
#include "support/ScopedSaveFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A scripted run can be pictured at the frames asked for, one numbered file each, instead of at its end.
TEST(ScreenshotFrameRun, SavesEachFrameAskedForInANumberedFile)
{
    const FScopedSaveFolder SaveFolder;
    const FTempFolder Folder;
    const std::filesystem::path Shot = Folder.Path() / "anim.png";
    // The frames are asked for out of order, 3 before 1, and both files must still appear.
    const FPellmarRun Run = RunPellmar({"--headless", "--frames", "4", "--screenshot", Shot.string(),
                                        "--screenshot-frame", "3", "--screenshot-frame", "1"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Errors;
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "anim-1.png"));
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "anim-3.png"));
    EXPECT_FALSE(std::filesystem::exists(Shot)) << "the frames asked for replace the last one";

    // Frame 5 never comes in a run of four, so the program must exit with 2 and name it.
    const FPellmarRun Past =
        RunPellmar({"--headless", "--frames", "4", "--screenshot", Shot.string(), "--screenshot-frame", "5"});
    EXPECT_EQ(Past.ExitCode, 2);
    EXPECT_NE(Past.Errors.find("--screenshot-frame 5 is past the last frame"), std::string::npos)
        << Past.Errors;
}
