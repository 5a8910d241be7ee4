#include "support/ScopedSaveFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
ino_t InodeOf(const std::filesystem::path& File)
{
    struct stat Status = {};
    return ::stat(File.c_str(), &Status) == 0 ? Status.st_ino : 0;
}
} // namespace

// Ctrl-C or a terminating signal ends the program in order: the game instance shuts down and the save slot
// is written again (a new file renamed over the old, so its inode changes).
TEST(QuitSignalRun, WritesTheSaveSlotOnSigintAndSigterm)
{
    for (const int Signal : {SIGINT, SIGTERM})
    {
        SCOPED_TRACE(Signal);
        const FScopedSaveFolder SaveFolder;
        const std::filesystem::path Slot = SaveFolder.Path() / "PlayerSaveGame.0.sav";
        const pid_t Child = ::fork();
        ASSERT_GE(Child, 0);
        if (Child == 0)
        {
            const int Null = ::open("/dev/null", O_WRONLY);
            ::dup2(Null, STDERR_FILENO);
            ::execl(PELLMAR_BINARY, PELLMAR_BINARY, "--headless", "--frames", "100000000", nullptr);
            ::_exit(127);
        }
        ino_t First = 0;
        for (int Wait = 0; Wait < 1000 && First == 0; ++Wait)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            First = InodeOf(Slot);
        }
        ASSERT_NE(First, 0u) << "the first start writes an empty slot";
        ::kill(Child, Signal);
        int Status = 0;
        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
        EXPECT_TRUE(WIFEXITED(Status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(Status), 0);
        EXPECT_NE(InodeOf(Slot), First) << "the shutdown wrote the slot";
        EXPECT_NE(InodeOf(Slot), 0u);
    }
}
