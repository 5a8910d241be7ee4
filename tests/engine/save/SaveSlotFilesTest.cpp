/*
 * Checks what slot saves leave on disk: the temporary files of interrupted writes, the cleanup
 * that removes them, and the permission bits of the slot file. Each test works in its own
 * FScopedSaveFolder with the log captured, saves or plants files there, and then looks at the
 * folder directly. Cleanup is a separate call, RemoveUnfinishedWrites, so the leftovers have to
 * exist before it runs.
 */
#include "SaveTestClasses.h"
#include "core/Log.h"
#include "save/SaveGameStatics.h"
#include "support/ScopedSaveFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The level tells one save from another once a slot is loaded back.
USaveTestGame* NewSave(int32 Level)
{
    USaveTestGame* Save = NewSaveTestGame();
    Save->Level = Level;
    return Save;
}

std::filesystem::perms Permissions(const std::filesystem::path& File)
{
    return std::filesystem::status(File).permissions();
}
} // namespace

// A write killed while it writes leaves its temporary file, never a broken slot; the next start removes it.
TEST(SaveSlotFiles, RemovesWhatAKilledWriteLeftBehind)
{
    const FScopedSaveFolder Folder;
    FLogCapture Log;
    ASSERT_TRUE(USaveGameStatics::SaveGameToSlot(NewSave(3), "Slot", 0));
    const std::filesystem::path File = Folder.Path() / "Slot.0.sav";
    const std::vector<uint8> Old = FScopedSaveFolder::ReadBytes(File);

    // The title stays within the 4096-byte string limit, so the save is not refused before it
    // writes, yet it makes the file far larger than the old one plus 100 bytes.
    USaveTestGame* Bigger = NewSave(4);
    Bigger->Title.assign(4000, 't');
    // The limit and the signal have to hit a child process, so the test itself lives on to look at
    // the folder.
    const pid_t Child = ::fork();
    if (Child == 0)
    {
        // The file size limit kills the process in the middle of its write, as a crash would.
        const rlimit Limit = {Old.size() + 100, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &Limit);
        // With the signal ignored, the write would merely fail and the child would exit normally,
        // which the WIFSIGNALED check below rejects.
        std::signal(SIGXFSZ, SIG_DFL);
        USaveGameStatics::SaveGameToSlot(Bigger, "Slot", 0);
        ::_exit(0);
    }
    int Status = 0;
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGXFSZ) << "the write was cut off";
    const std::vector<std::filesystem::path> Left = Folder.Files();
    // The old slot and the cut-off temporary file. Reading the latter at index 1 relies on Files()
    // listing the slot first.
    ASSERT_EQ(Left.size(), 2u);
    EXPECT_TRUE(Left[1].filename().string().starts_with("Slot.0.sav.partial-")) << Left[1];
    EXPECT_EQ(FScopedSaveFolder::ReadBytes(File), Old);

    USaveGameStatics::RemoveUnfinishedWrites();
    EXPECT_EQ(Folder.Files(), std::vector<std::filesystem::path>{File});
    EXPECT_TRUE(Log.Contains("removed " + Left[1].string())) << Log.Joined();
    auto* Loaded = Cast<USaveTestGame>(USaveGameStatics::LoadGameFromSlot("Slot", 0));
    ASSERT_NE(Loaded, nullptr);
    // 3 is the level of the first save; the interrupted one carried 4.
    EXPECT_EQ(Loaded->Level, 3);
}

// A name has to match as a whole: a slot name without a bare dot, a number that may be negative,
// ".sav.partial-" and exactly six letters or digits. The kept names each miss one part, such as
// five or seven characters at the end, "x" for the number or nothing before the first dot.
TEST(SaveSlotFiles, RemovesOnlyTheTemporaryFilesOfSlotWrites)
{
    const FScopedSaveFolder Folder;
    FLogCapture Log;
    struct FCase
    {
        const char* Name;
        bool bRemoved;
    };
    const FCase Cases[] = {
        {"Slot.0.sav.partial-Ab12Cz", true},
        {"Player%20One.-1.sav.partial-000000", true},
        {"Slot.0.sav", false},
        {"Slot.0.sav.backup", false},
        {"Slot.0.sav.partial-Ab12C", false},
        {"Slot.0.sav.partial-Ab12Cz9", false},
        {"Slot.0.sav.partial-Ab_2Cz", false},
        {"Slot.0.sav.partial.Ab12Cz", false},
        {"notes.txt.partial-Ab12Cz", false},
        {"Slot.x.sav.partial-Ab12Cz", false},
        {".0.sav.partial-Ab12Cz", false},
        {"Sl.ot.0.sav.partial-Ab12Cz", false},
    };
    for (const FCase& Case : Cases)
    {
        // The content is the same everywhere, so only the name can decide.
        FScopedSaveFolder::WriteBytes(Folder.Path() / Case.Name, {1, 2, 3});
    }
    // The writer makes only plain files: a folder or a link of the same form belongs to someone else.
    std::filesystem::create_directory(Folder.Path() / "Folder.0.sav.partial-Ab12Cz");
    std::filesystem::create_symlink(Folder.Path() / "Slot.0.sav",
                                    Folder.Path() / "Link.0.sav.partial-Ab12Cz");

    USaveGameStatics::RemoveUnfinishedWrites();
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(std::filesystem::exists(Folder.Path() / Case.Name), !Case.bRemoved) << Case.Name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(Folder.Path() / "Folder.0.sav.partial-Ab12Cz"));
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.Path() / "Link.0.sav.partial-Ab12Cz"));
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

// Players who opened their save to the group, or locked it, keep that after the next save.
TEST(SaveSlotFiles, KeepsThePermissionsOfTheSlotItReplaces)
{
    using std::filesystem::perms;
    const FScopedSaveFolder Folder;
    FLogCapture Log;
    const std::filesystem::path File = Folder.Path() / "Slot.0.sav";
    ASSERT_TRUE(USaveGameStatics::SaveGameToSlot(NewSave(1), "Slot", 0));
    EXPECT_EQ(Permissions(File), perms::owner_read | perms::owner_write) << "a new slot is the owner's alone";
    // The last mode lacks the owner's write bit, yet the save has to succeed and leave the slot
    // read-only again.
    for (const perms Mode : {perms::owner_read | perms::owner_write | perms::group_read | perms::others_read,
                             perms::owner_read | perms::owner_write | perms::group_read, perms::owner_read})
    {
        std::filesystem::permissions(File, Mode);
        ASSERT_TRUE(USaveGameStatics::SaveGameToSlot(NewSave(2), "Slot", 0)) << Log.Joined();
        EXPECT_EQ(Permissions(File), Mode);
    }
    auto* Loaded = Cast<USaveTestGame>(USaveGameStatics::LoadGameFromSlot("Slot", 0));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->Level, 2);
}
