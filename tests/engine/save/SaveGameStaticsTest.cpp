/*
 * Checks saving and loading of game slots through USaveGameStatics, against real files in a scoped
 * save folder. MakeFilledSave supplies the object for the round trips, and SlotFile builds files
 * whose header is right but whose body can be wrong in a chosen way. The failure tests share one
 * rule: a refused save or load returns false or null, logs the reason and leaves the files on disk
 * as they were. The last test checks how the folder itself is picked from environment variables.
 */
#include "save/SaveGameStatics.h"
#include "SaveTestClasses.h"
#include "core/Log.h"
#include "save/SaveGameFolder.h"
#include "save/SaveLimits.h"
#include "save/SaveWriter.h"
#include "support/ScopedSaveFolder.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <zlib.h>

namespace
{
USaveTestGame* MakeFilledSave()
{
    // BestScore is a key in both maps, which shows that they are kept apart. Settings_Music is
    // false on purpose, so that a stored false can be told from a missing key, and Negative checks
    // that the sign survives.
    USaveTestGame* Save = NewSaveTestGame();
    Save->IntData.Add("BestScore", 1200);
    Save->IntData.Add("Negative", -7);
    Save->BoolData.Add("Settings_Music", false);
    Save->BoolData.Add("BestScore", true);
    Save->Title = "Player one";
    Save->Level = 3;
    return Save;
}

// A slot file with a correct header around Body, so that only what the body says is wrong.
std::vector<uint8> SlotFile(const std::function<void(FSaveWriter&)>& Body, uint32 Version = 1)
{
    // The body is written first because the header before it holds its length and checksum. The
    // header takes 20 bytes: eight for the mark, then four each for the version, the body length
    // and the CRC-32. The checksum covers the body alone, so a changed version does not also break
    // it.
    FSaveWriter BodyWriter;
    Body(BodyWriter);
    const std::vector<uint8>& Bytes = BodyWriter.GetBytes();
    FSaveWriter File;
    // A string_view made from a literal leaves out the closing null, so exactly eight bytes are
    // written, with no length in front.
    for (const char Byte : std::string_view("PELLSAVE"))
    {
        File.WriteU8(static_cast<uint8>(Byte));
    }
    File.WriteU32(Version);
    File.WriteU32(static_cast<uint32>(Bytes.size()));
    File.WriteU32(static_cast<uint32>(::crc32(0L, Bytes.data(), static_cast<uInt>(Bytes.size()))));
    for (const uint8 Byte : Bytes)
    {
        File.WriteU8(Byte);
    }
    return File.GetBytes();
}

void WriteProperty(FSaveWriter& Writer, const char* Name, const char* Type)
{
    // A property record starts with its name and its type, both as strings. The caller must write
    // the value right after, in the form that the type calls for.
    Writer.WriteString(Name, MaxSaveStringLength);
    Writer.WriteString(Type, MaxSaveStringLength);
}

// Holds the size limit for files this process writes, so that a write fails partway as on a full disk.
class FScopedFileSizeLimit
{
public:
    explicit FScopedFileSizeLimit(rlim_t Bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Previous);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead, which is what the code under test
        // has to handle. It is ignored before the limit drops, so there is no moment when a write
        // could kill the test.
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Limit = Previous;
        // Lowers just the soft limit. The hard limit stays as it was, so the destructor can raise
        // the soft one again without special rights.
        Limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &Limit);
    }
    ~FScopedFileSizeLimit()
    {
        // Undone in reverse order: the limit goes back up before the signal gets its old handler
        // again.
        setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }

private:
    rlimit Previous = {};
    void (*PreviousHandler)(int) = nullptr;
};
} // namespace

TEST(SaveGameStatics, KeepsEveryPropertyAcrossSaveAndLoad)
{
    const FScopedSaveFolder Folder;
    FLogCapture Log;
    EXPECT_FALSE(USaveGameStatics::DoesSaveGameExist("Slot", 0));
    EXPECT_EQ(USaveGameStatics::LoadGameFromSlot("Slot", 0), nullptr) << "a missing slot loads nothing";
    ASSERT_TRUE(USaveGameStatics::SaveGameToSlot(MakeFilledSave(), "Slot", 0)) << Log.Joined();
    EXPECT_TRUE(USaveGameStatics::DoesSaveGameExist("Slot", 0));
    EXPECT_FALSE(USaveGameStatics::DoesSaveGameExist("Slot", 1)) << "each user index has its own slot";

    auto* Loaded = Cast<USaveTestGame>(USaveGameStatics::LoadGameFromSlot("Slot", 0));
    ASSERT_NE(Loaded, nullptr) << Log.Joined();
    EXPECT_EQ(Loaded->IntData.Num(), 2);
    // The key was stored as BestScore, so this lookup also shows that names match without regard
    // to case. The spelling check two lines down shows that the case is still kept.
    EXPECT_EQ(*Loaded->IntData.Find("bestscore"), 1200);
    EXPECT_EQ(*Loaded->IntData.Find("Negative"), -7);
    EXPECT_EQ(Loaded->IntData.begin()->Key.ToString(), "BestScore") << "keys keep their spelling and order";
    EXPECT_EQ(*Loaded->BoolData.Find("Settings_Music"), false);
    EXPECT_EQ(*Loaded->BoolData.Find("BestScore"), true);
    EXPECT_EQ(Loaded->Title, "Player one");
    EXPECT_EQ(Loaded->Level, 3);
    EXPECT_EQ(Loaded->GetOuter(), nullptr);
    // The capture began before the first call, so this also covers the load from the missing slot:
    // an absent file is an ordinary answer and logs nothing.
    EXPECT_TRUE(Log.GetRecords().empty()) << Log.Joined();

    EXPECT_TRUE(USaveGameStatics::DeleteGameInSlot("Slot", 0));
    EXPECT_FALSE(USaveGameStatics::DoesSaveGameExist("Slot", 0));
    // Deleting a slot that is already gone reports false, so the return value tells whether a file
    // was removed.
    EXPECT_FALSE(USaveGameStatics::DeleteGameInSlot("Slot", 0));
    EXPECT_TRUE(Folder.Files().empty());
}

TEST(SaveGameStatics, RefusesWhatASlotCannotHold)
{
    const FScopedSaveFolder Folder;
    FLogCapture Log;
    EXPECT_EQ(USaveGameStatics::CreateSaveGameObject(nullptr), nullptr);
    EXPECT_FALSE(USaveGameStatics::SaveGameToSlot(nullptr, "Slot", 0));
    // The object itself can be created; it is the save that is refused, because one of its
    // properties has a type the slot format has no form for. The message names the class and the
    // property, so the property to change can be found.
    USaveGame* Unsavable = USaveGameStatics::CreateSaveGameObject(UUnsavableTestGame::StaticClass());
    EXPECT_FALSE(USaveGameStatics::SaveGameToSlot(Unsavable, "Slot", 0));
    EXPECT_TRUE(Log.Contains("UnsavableTestGame.Volume is a number, which a save slot cannot hold"))
        << Log.Joined();
    EXPECT_FALSE(USaveGameStatics::SaveGameToSlot(MakeFilledSave(), "", 0));
    EXPECT_TRUE(Log.Contains("the slot name is empty")) << Log.Joined();
    // With the user index and extension added, 300 letters make a name of 306 characters, past the
    // 255 bytes that common file systems allow.
    EXPECT_FALSE(USaveGameStatics::SaveGameToSlot(MakeFilledSave(), std::string(300, 'x'), 0));
    EXPECT_TRUE(Log.Contains("too long")) << Log.Joined();
    // Each refusal has to come before a file is created, so even an empty or temporary one would
    // fail this check.
    EXPECT_TRUE(Folder.Files().empty());
}

// Whatever a slot name holds, its file is one plain file directly inside the save folder.
TEST(SaveGameStatics, KeepsEverySlotNameInsideTheFolder)
{
    const FScopedSaveFolder Folder;
    FLogCapture Log;
    // The names cover path steps, separators, an absolute path, control characters and bytes
    // outside ASCII. The pair a/b and a%2Fb matters most: a slash is encoded as %2F, so unless the
    // percent sign is encoded too, both would land in one file. The name with a null in it is
    // given its length of 8, since otherwise the string would end after three letters.
    const std::string Names[] = {"../../escaped",
                                 "a/b",
                                 "..",
                                 ".",
                                 "/etc/passwd",
                                 "a%2Fb",
                                 "x\\y",
                                 "Tab\there",
                                 std::string("nul\0byte", 8),
                                 "Ünïcode",
                                 "-_AZaz09"};
    for (const std::string& Name : Names)
    {
        SCOPED_TRACE(Name);
        ASSERT_TRUE(USaveGameStatics::SaveGameToSlot(MakeFilledSave(), Name, 0)) << Log.Joined();
        auto* Loaded = Cast<USaveTestGame>(USaveGameStatics::LoadGameFromSlot(Name, 0));
        ASSERT_NE(Loaded, nullptr);
        EXPECT_EQ(Loaded->Level, 3);
    }
    const std::vector<std::filesystem::path> Files = Folder.Files();
    // One file per name also shows that no save left a temporary file behind.
    EXPECT_EQ(Files.size(), std::size(Names)) << "no two names share a file";
    for (const std::filesystem::path& File : Files)
    {
        EXPECT_EQ(File.parent_path(), Folder.Path()) << File;
        EXPECT_TRUE(std::filesystem::is_regular_file(File)) << File;
    }
    std::string Error;
    // Dots in the slot name are encoded as well, so the plain dots that remain are those around
    // the user index. Letters, digits, hyphen and underscore pass unchanged, as the next line
    // shows with a negative index.
    EXPECT_EQ(EncodeSlotFileName("../a b", 0, Error), "%2E%2E%2Fa%20b.0.sav");
    EXPECT_EQ(EncodeSlotFileName("-_AZaz09", -1, Error), "-_AZaz09.-1.sav");
}

// Damage of every kind: nothing is loaded, the message names the file, and the file keeps every byte.
TEST(SaveGameStatics, LoadsNothingFromADamagedSlotAndLeavesItAsItIs)
{
    const FScopedSaveFolder Folder;
    {
        FLogCapture Quiet;
        ASSERT_TRUE(USaveGameStatics::SaveGameToSlot(MakeFilledSave(), "Slot", 0));
    }
    const std::filesystem::path File = Folder.Path() / "Slot.0.sav";
    const std::vector<uint8> Valid = FScopedSaveFolder::ReadBytes(File);
    const auto ValidWith = [&](auto Change)
    {
        // Works on a copy, so each case damages an intact file in one way and does not inherit the
        // damage of another.
        std::vector<uint8> Bytes = Valid;
        Change(Bytes);
        return Bytes;
    };
    const auto Body = [](auto Fill) { return SlotFile(Fill); };
    const auto SaveClass = [](FSaveWriter& Writer)
    { Writer.WriteString("/Script/SaveTest.SaveTestGame", MaxSaveStringLength); };

    // The seed is fixed and the standard defines the output of mt19937, so the 300 bytes are the
    // same in every run and a failure can be repeated.
    std::mt19937 Random(7);
    std::vector<uint8> Noise(300);
    std::generate(Noise.begin(), Noise.end(), [&] { return static_cast<uint8>(Random()); });

    struct FCase
    {
        const char* Name;
        std::vector<uint8> Bytes;
        const char* Message;
    };
    // The cases follow the order in which a file is read. Those built with ValidWith damage the
    // file as a whole: changing the last byte leaves the length right and breaks the checksum,
    // while byte 8 is the lowest byte of the version. Those built with Body have a matching length
    // and checksum, so the reader gets into the body, which holds a class path, a property count
    // and then the properties.
    const FCase Cases[] = {
        {"random bytes", Noise, "not a save file"},
        {"empty", {}, "the file is empty"},
        {"only the magic", ValidWith([](auto& B) { B.resize(8); }), "not a save file"},
        {"cut short", ValidWith([](auto& B) { B.resize(B.size() - 3); }), "cut short"},
        {"cut in half", ValidWith([](auto& B) { B.resize(B.size() / 2); }), "cut short"},
        {"bytes appended", ValidWith([](auto& B) { B.push_back(0); }), "cut short or extended"},
        {"a changed byte", ValidWith([](auto& B) { B.back() ^= 0x20; }), "checksum"},
        {"a newer version", ValidWith([](auto& B) { B[8] = 2; }), "format version 2"},
        {"another class",
         Body(
             [](FSaveWriter& W)
             {
                 W.WriteString("/Script/OtherGame.PlayerSave", MaxSaveStringLength);
                 W.WriteU32(0);
             }),
         "class '/Script/OtherGame.PlayerSave', which is not a save-game class"},
        {"a class that is no save",
         Body(
             [](FSaveWriter& W)
             {
                 // This names an engine class, not a made-up one, so the refusal has to come from
                 // its not being a save-game class.
                 W.WriteString("/Script/Engine.GameInstance", MaxSaveStringLength);
                 W.WriteU32(0);
             }),
         "not a save-game class"},
        {"a huge class path", Body([](FSaveWriter& W) { W.WriteU32(0xFFFFFFF0u); }), "longer than the limit"},
        {"a huge property count",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 // Counts are compared with the bytes that are left before anything is sized by
                 // them. Without that check, this file of a few dozen bytes could ask for room for
                 // 4294967295 items.
                 W.WriteU32(0xFFFFFFFFu);
             }),
         "a count of 4294967295 items cannot fit"},
        {"more properties than bytes",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 // Promises three properties but holds the bytes of one. The count is small enough
                 // to look normal, so a fixed upper limit would not catch it.
                 W.WriteU32(3);
                 WriteProperty(W, "Level", "int32");
                 W.WriteI32(1);
             }),
         "cannot fit"},
        {"a huge map count",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 W.WriteU32(1);
                 WriteProperty(W, "IntData", "map name int32");
                 // The same check applies one level down: the property is known and its type is
                 // right, but no entries follow the count.
                 W.WriteU32(0x7FFFFFFFu);
             }),
         "a count of 2147483647 items cannot fit"},
        {"a huge key",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 W.WriteU32(1);
                 WriteProperty(W, "IntData", "map name int32");
                 W.WriteU32(1);
                 // Takes the place of the key's length and claims 1073741824 bytes where four
                 // follow. The map count of one is believable, so the string reader has to refuse,
                 // and the message adds the property it was reading.
                 W.WriteU32(1u << 30);
                 W.WriteI32(0);
             }),
         "(in property 'IntData')"},
        {"an unknown property",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 W.WriteU32(1);
                 WriteProperty(W, "Gold", "int32");
                 W.WriteI32(5);
             }),
         "has no property 'Gold' of type 'int32'"},
        {"a property of another type",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 W.WriteU32(1);
                 // IntData exists, but with int32 values. A property is matched by name and type
                 // together, so bytes of one type are not read as another, even when the map is
                 // empty.
                 WriteProperty(W, "IntData", "map name bool");
                 W.WriteU32(0);
             }),
         "has no property 'IntData' of type 'map name bool'"},
        {"a property twice",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 // The count agrees with the two records, and each is valid alone. The repetition
                 // is the one thing wrong, and it must not pass as the later value winning.
                 W.WriteU32(2);
                 WriteProperty(W, "Level", "int32");
                 W.WriteI32(1);
                 WriteProperty(W, "Level", "int32");
                 W.WriteI32(2);
             }),
         "the property 'Level' appears twice"},
        {"keys differing only in case",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 W.WriteU32(1);
                 WriteProperty(W, "IntData", "map name int32");
                 W.WriteU32(2);
                 // Keys compare without regard to case, so these two are the same key to the map.
                 // Accepting both would drop one value in silence.
                 W.WriteString("Best", MaxSaveStringLength);
                 W.WriteI32(1);
                 W.WriteString("BEST", MaxSaveStringLength);
                 W.WriteI32(2);
             }),
         "the key 'BEST' appears twice"},
        {"a switch that is neither",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 W.WriteU32(1);
                 WriteProperty(W, "BoolData", "map name bool");
                 W.WriteU32(1);
                 W.WriteString("Music", MaxSaveStringLength);
                 // A bool takes one byte, and 7 is neither false nor true. It is refused, not read
                 // as true, because it means the bytes are not what the writer produced.
                 W.WriteU8(7);
             }),
         "a switch holds 7"},
        {"bytes after the last property",
         Body(
             [&](FSaveWriter& W)
             {
                 SaveClass(W);
                 W.WriteU32(1);
                 WriteProperty(W, "Level", "int32");
                 W.WriteI32(1);
                 // The extra byte sits inside the body and is covered by its length and checksum,
                 // so it can be noticed only once the promised property has been read.
                 W.WriteU8(0);
             }),
         "1 bytes follow the last property"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FScopedSaveFolder::WriteBytes(File, Case.Bytes);
        FLogCapture Log;
        // Counted just before the load and again after a collection, so an object created before
        // the damage was noticed shows up as a difference if something still holds on to it.
        const int32 ObjectsBefore = GetLiveObjectCount();
        EXPECT_EQ(USaveGameStatics::LoadGameFromSlot("Slot", 0), nullptr);
        EXPECT_TRUE(Log.Contains(File.string())) << Log.Joined();
        EXPECT_TRUE(Log.Contains(Case.Message)) << Log.Joined();
        EXPECT_TRUE(USaveGameStatics::DoesSaveGameExist("Slot", 0)) << "the damaged slot still exists";
        // Loading must not repair, rename or remove the file.
        EXPECT_EQ(FScopedSaveFolder::ReadBytes(File), Case.Bytes) << "the file is untouched";
        CollectGarbage();
        EXPECT_EQ(GetLiveObjectCount(), ObjectsBefore) << "a half-read object is not left behind";
    }
}

TEST(SaveGameStatics, KeepsTheOldSlotWholeWhenAWriteFailsPartway)
{
    const FScopedSaveFolder Folder;
    FLogCapture Log;
    ASSERT_TRUE(USaveGameStatics::SaveGameToSlot(MakeFilledSave(), "Slot", 0));
    const std::filesystem::path File = Folder.Path() / "Slot.0.sav";
    const std::vector<uint8> Old = FScopedSaveFolder::ReadBytes(File);

    USaveTestGame* Bigger = MakeFilledSave();
    // A thousand entries, each with a key of at least four letters and a number, far outgrow the
    // 100 spare bytes allowed below, so the write is sure to hit the limit.
    for (int Index = 0; Index < 1000; ++Index)
    {
        Bigger->IntData.Add(Format("Key{}", Index), Index);
    }
    bool bSaved = true;
    {
        // Room for more than the old file, not for the new one.
        const FScopedFileSizeLimit Limit(Old.size() + 100);
        // The result is carried out of the block so that the checks run with the normal limit back
        // in place. The limit holds for the whole process and would also cut short a test log
        // written to a file.
        bSaved = USaveGameStatics::SaveGameToSlot(Bigger, "Slot", 0);
    }
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(Log.Contains("the save file " + File.string() + " is not written and keeps its old content"))
        << Log.Joined();
    EXPECT_EQ(FScopedSaveFolder::ReadBytes(File), Old);
    EXPECT_EQ(Folder.Files(), std::vector<std::filesystem::path>{File}) << "the temporary file is removed";
    auto* Loaded = Cast<USaveTestGame>(USaveGameStatics::LoadGameFromSlot("Slot", 0));
    ASSERT_NE(Loaded, nullptr);
    // Two entries are those of the first save; even a partly replaced file would show up here or
    // fail to load.
    EXPECT_EQ(Loaded->IntData.Num(), 2);
}

TEST(SaveGameStatics, FindsTheSaveFolderFromTheEnvironment)
{
    const FScopedSaveFolder Restore;
    // Copied into a string because setenv may change or free the text that getenv points to. HOME
    // is put back from this copy at the end.
    const std::string Home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    struct FCase
    {
        const char* Override;
        const char* DataHome;
        const char* Home;
        std::filesystem::path Expected;
    };
    // The first row shows that the override wins and is used as it stands, with no subfolder
    // added. The data folder comes next, but a relative path there is ignored, as the XDG rules
    // ask, and HOME is used instead. The last row shows that an empty variable counts the same as
    // an unset one.
    const FCase Cases[] = {
        {"/tmp/saves", "/data", "/home/p", "/tmp/saves"},
        {nullptr, "/data", "/home/p", "/data/pellmar/SaveGames"},
        {nullptr, "relative/data", "/home/p", "/home/p/.local/share/pellmar/SaveGames"},
        {"", "", "/home/p", "/home/p/.local/share/pellmar/SaveGames"},
    };
    // A null value removes the variable, while an empty string sets it to nothing; the table needs
    // both. The 1 tells setenv to replace a value that is already there.
    const auto Set = [](const char* Name, const char* Value)
    { Value != nullptr ? setenv(Name, Value, 1) : unsetenv(Name); };
    const char* DataHome = std::getenv("XDG_DATA_HOME");
    const std::string OldDataHome = DataHome != nullptr ? DataHome : "";
    for (const FCase& Case : Cases)
    {
        Set("PELLMAR_SAVE_DIR", Case.Override);
        Set("XDG_DATA_HOME", Case.DataHome);
        Set("HOME", Case.Home);
        EXPECT_EQ(GetSaveGameFolder(), Case.Expected);
    }
    Set("HOME", Home.c_str());
    // DataHome is used here just to tell whether the variable was set at the start; its text comes
    // from the copy. A variable that was absent is removed again, not left empty.
    Set("XDG_DATA_HOME", DataHome != nullptr ? OldDataHome.c_str() : nullptr);
}
