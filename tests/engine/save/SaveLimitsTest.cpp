#include "save/SaveLimits.h"
#include "SaveTestClasses.h"
#include "core/Log.h"
#include "save/SaveGameFormat.h"
#include "save/SaveGameStatics.h"
#include "support/ScopedSaveFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
size_t Measure(const USaveGame& Save)
{
    std::string Error;
    return MeasureSaveGame(Save, Error).value_or(0);
}

// Integer entries with keys of 4000 bytes (4008 in the file) while a whole one fits, then the title takes
// the file to Size to the byte (fewer than 4008 bytes, within the string limit).
void FillToFileSize(USaveTestGame& Save, size_t Size)
{
    for (int32 Index = 0; Measure(Save) + 4008 <= Size; ++Index)
    {
        std::string Key = std::to_string(Index);
        Key.resize(4000, 'k');
        Save.IntData.Add(FName(Key), Index);
    }
    Save.Title.append(Size - Measure(Save), 't');
}

std::vector<uint8> Encode(const USaveGame& Save)
{
    std::string Error;
    return EncodeSaveGame(Save, Error).value_or(std::vector<uint8>{});
}
} // namespace

// A slot at a limit is written and reads back whole; one step past it is refused when saved, so the slot on
// disk keeps the last good state and the next start still reads it.
TEST(SaveLimits, RoundTripsAtEachLimitAndRefusesToWritePastIt)
{
    struct FCase
    {
        const char* Name;
        std::function<void(USaveTestGame&, size_t Extra)> Fill;
        const char* Message;
    };
    const FCase Cases[] = {
        {"a string",
         [](USaveTestGame& Save, size_t Extra) { Save.Title.assign(MaxSaveStringLength + Extra, 't'); },
         "SaveTestGame.Title: a string of 4097 bytes is longer than the limit of 4096"},
        {"a key",
         [](USaveTestGame& Save, size_t Extra)
         { Save.BoolData.Add(FName(std::string(MaxSaveStringLength + Extra, 'k')), true); },
         "SaveTestGame.BoolData: a string of 4097 bytes is longer than the limit of 4096"},
        {"map entries",
         [](USaveTestGame& Save, size_t Extra)
         {
             for (size_t Index = 0; Index < MaxSaveMapEntries + Extra; ++Index)
             {
                 Save.IntData.Add(FName(std::to_string(Index)), static_cast<int32>(Index));
             }
         },
         "SaveTestGame.IntData: a count of 65537 items is more than the limit of 65536"},
        {"the file", [](USaveTestGame& Save, size_t Extra) { FillToFileSize(Save, MaxSaveFileSize + Extra); },
         "the slot would take 4194305 bytes, more than the limit of 4194304"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FScopedSaveFolder Folder;
        FLogCapture Log;
        USaveTestGame* AtLimit = NewSaveTestGame();
        Case.Fill(*AtLimit, 0);
        ASSERT_TRUE(USaveGameStatics::SaveGameToSlot(AtLimit, "Slot", 0)) << Log.Joined();
        const std::filesystem::path File = Folder.Path() / "Slot.0.sav";
        const std::vector<uint8> Written = FScopedSaveFolder::ReadBytes(File);
        USaveGame* Loaded = USaveGameStatics::LoadGameFromSlot("Slot", 0);
        ASSERT_NE(Loaded, nullptr) << Log.Joined();
        EXPECT_EQ(Encode(*Loaded), Written) << "read back whole";

        USaveTestGame* PastLimit = NewSaveTestGame();
        Case.Fill(*PastLimit, 1);
        EXPECT_FALSE(USaveGameStatics::SaveGameToSlot(PastLimit, "Slot", 0));
        EXPECT_TRUE(Log.Contains("save slot 'Slot' is not written: " + std::string(Case.Message)))
            << Log.Joined();
        EXPECT_EQ(Folder.Files(), std::vector<std::filesystem::path>{File}) << "nothing else is left behind";
        EXPECT_EQ(FScopedSaveFolder::ReadBytes(File), Written);
        EXPECT_NE(USaveGameStatics::LoadGameFromSlot("Slot", 0), nullptr);
        for (UObject* Object : {static_cast<UObject*>(AtLimit), static_cast<UObject*>(PastLimit)})
        {
            Object->MarkPendingKill();
        }
    }
}

// What the save service asks before it adds a key: the answer agrees with what the writer takes, to the byte.
TEST(SaveLimits, TellsWhetherANewKeyStillFits)
{
    USaveTestGame* Save = NewSaveTestGame();
    FillToFileSize(*Save, MaxSaveFileSize - 1000);
    const size_t Left = 1000;
    // A key of n bytes and its switch take n + 5 bytes.
    const std::string Fits(Left - 5, 'f');
    const std::string OneByteTooMany(Left - 4, 'x');
    std::string Error;
    EXPECT_FALSE(CanAddSaveMapEntry(*Save, Save->BoolData, FName(OneByteTooMany), true, Error));
    EXPECT_EQ(Error,
              "the key 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (" +
                  std::to_string(OneByteTooMany.size()) +
                  " bytes) is not saved: the slot would take 4194305 bytes, more than the limit of 4194304");
    ASSERT_TRUE(CanAddSaveMapEntry(*Save, Save->BoolData, FName(Fits), true, Error)) << Error;
    Save->BoolData.Add(FName(Fits), true);
    EXPECT_EQ(Encode(*Save).size(), MaxSaveFileSize);

    USaveTestGame* Small = NewSaveTestGame();
    EXPECT_FALSE(CanAddSaveMapEntry(*Small, Small->IntData, FName(std::string(4097, 'k')), 1, Error));
    EXPECT_TRUE(
        Error.ends_with("(4097 bytes) is not saved: a string of 4097 bytes is longer than the limit of 4096"))
        << Error;
    EXPECT_FALSE(CanAddSaveMapEntry(*Small, static_cast<int32>(MaxSaveMapEntries), FName("Next"),
                                    GetPropertyType<int32>(), &Small->Level, Error));
    EXPECT_EQ(Error, "the key 'Next' is not saved: its map holds 65536 entries, the most a slot keeps");
    Save->MarkPendingKill();
    Small->MarkPendingKill();
}
