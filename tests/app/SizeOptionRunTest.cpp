#include "core/Json.h"
#include "support/ScopedSaveFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{
// Runs the program with Arguments and its output in Output; its exit status.
int RunPellmar(const std::string& Arguments, const std::filesystem::path& Output)
{
    const std::string Command =
        std::string(PELLMAR_BINARY) + " " + Arguments + " > '" + Output.string() + "' 2>&1";
    const int Status = std::system(Command.c_str());
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

std::string ReadText(const std::filesystem::path& File)
{
    std::ifstream Stream(File);
    return {std::istreambuf_iterator<char>(Stream), {}};
}
} // namespace

// A headless run at each window shape reports its viewport and a board that lies whole inside it.
TEST(SizeOptionRun, SetsTheHeadlessViewportAndKeepsTheBoardOnScreen)
{
    const FScopedSaveFolder SaveFolder;
    const FTempFolder Folder;
    for (const auto& [Width, Height] :
         {std::pair{1024, 768}, std::pair{1280, 800}, std::pair{2560, 1080}, std::pair{1080, 1920}})
    {
        const std::string Size = std::to_string(Width) + "x" + std::to_string(Height);
        SCOPED_TRACE(Size);
        const std::filesystem::path State = Folder.Path() / (Size + ".json");
        ASSERT_EQ(RunPellmar("--headless --frames 2 --size " + Size + " --state '" + State.string() + "'",
                             Folder.Path() / "log.txt"),
                  0)
            << ReadText(Folder.Path() / "log.txt");
        const FJson Report = FJson::parse(ReadText(State));
        EXPECT_EQ(Report["viewport"], FJson({Width, Height}));
        const FJson& Screen = Report["board"]["screen"];
        ASSERT_TRUE(Screen.is_object()) << Report["board"].dump();
        EXPECT_GE(Screen["min"][0].get<float>(), 0.f);
        EXPECT_GE(Screen["min"][1].get<float>(), 0.f);
        EXPECT_LE(Screen["max"][0].get<float>(), static_cast<float>(Width));
        EXPECT_LE(Screen["max"][1].get<float>(), static_cast<float>(Height));
    }
}

// A size the program cannot use is a bad command line: a message naming it and exit status 2, as for the
// other options, before anything runs.
TEST(SizeOptionRun, RefusesASizeItCannotUse)
{
    const FTempFolder Folder;
    const std::filesystem::path Output = Folder.Path() / "log.txt";
    for (const char* Size : {"wide", "0x0", "100000x100000"})
    {
        SCOPED_TRACE(Size);
        EXPECT_EQ(RunPellmar(std::string("--headless --size ") + Size, Output), 2);
        EXPECT_NE(
            ReadText(Output).find(std::string("pellmar: --size needs WIDTHxHEIGHT in pixels, each from 64 "
                                              "to 8192, not '") +
                                  Size + "'"),
            std::string::npos)
            << ReadText(Output);
    }
}
