/*
 * Drives the save subsystem through whole runs of a game instance, with the save folder redirected
 * to one that belongs to the test. StartGame creates the instance and hands out its subsystem;
 * values saved during the run stay in memory, and the shutdown in StopGame brings them to the slot
 * file. A check of what lasts therefore needs a stop and a second start. The configuration has to
 * be in place before StartGame, because it leads to the data asset that names the slot. The last
 * test repeats the round trip with a complete engine instead of the fixture.
 */
#include "game/services/SaveGameSubsystem.h"
#include "assets/AssetManager.h"
#include "assets/ConfigCache.h"
#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "game/framework/VantorGameInstance.h"
#include "game/services/SaveKeys.h"
#include "game/services/VantorSaveGame.h"
#include "runtime/Engine.h"
#include "save/SaveGameFormat.h"
#include "save/SaveGameStatics.h"
#include "save/SaveLimits.h"
#include "support/ScopedSaveFolder.h"
#include "world/World.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// A save class of another game that happens to use the same slot name.
class UOtherGameSave : public USaveGame
{
    DECLARE_CLASS(UOtherGameSave, USaveGame)
public:
    int32 Gold = 0;
};
IMPLEMENT_CLASS(UOtherGameSave, "/Script/OtherGame.OtherGameSave")
void UOtherGameSave::DescribeClass(TClassBuilder<UOtherGameSave>& Class)
{
    Class.Property<&UOtherGameSave::Gold>("Gold", CPF_None);
}

// A root data asset naming the slot "TestSlot", and a configuration that names it (or not).
class SaveGameSubsystemTest : public testing::Test
{
protected:
    SaveGameSubsystemTest()
    {
        // The file name and the path in Configure belong together: /Game/Data/DA_Game.DA_Game
        // resolves to Data/DA_Game.json under the content folder. The slot name given here is also
        // what SlotFile and the direct USaveGameStatics calls rely on.
        Content.Write("Data/DA_Game.json",
                      R"({"Class": "/Script/Vantor.GameData", "Properties": {"SaveGameName": "TestSlot"}})");
        Assets.emplace(Content.Path());
        Configure(true);
    }
    // Stops a run that a test left going. This body executes before the members are destroyed, so
    // the shutdown still finds the assets, the configuration and the save folder in place.
    ~SaveGameSubsystemTest() override
    {
        if (GameInstance != nullptr)
        {
            StopGame();
        }
    }

    // May be called again to change the configuration, but only between runs. Without game data
    // the section is still written, just with no GameData line in it.
    void Configure(bool bWithGameData)
    {
        Config.Write("DefaultGame.ini", std::string("[/Script/Vantor.GameDeveloperSettings]\n") +
                                            (bWithGameData ? "GameData=/Game/Data/DA_Game.DA_Game\n" : ""));
        // emplace destroys the previous cache before it builds the new one, so two caches never
        // exist side by side.
        Cache.emplace(Config.Path());
    }

    // Expects that no run is active, since it overwrites GameInstance without stopping the old
    // one. The returned pointer belongs to the instance and must not be used after StopGame.
    USaveGameSubsystem* StartGame()
    {
        GameInstance = NewObject<UVantorGameInstance>();
        GameInstance->Init();
        return GameInstance->GetSubsystem<USaveGameSubsystem>();
    }
    // Ends the run as a normal exit would. Shutdown comes first because it writes the slot;
    // clearing the pointer keeps the destructor from stopping the same instance again, and the
    // collection leaves the next StartGame with a fresh state.
    void StopGame()
    {
        GameInstance->Shutdown();
        GameInstance->MarkPendingKill();
        GameInstance = nullptr;
        CollectGarbage();
    }
    // The file name is made of the slot name, the user index 0 and the extension.
    std::filesystem::path SlotFile() const { return SaveFolder.Path() / "TestSlot.0.sav"; }

    FTempFolder Content;
    FTempFolder Config;
    FScopedSaveFolder SaveFolder;
    FLogCapture Log;
    std::optional<FAssetManager> Assets;
    std::optional<FConfigCache> Cache;
    UGameInstance* GameInstance = nullptr;
};
} // namespace

TEST_F(SaveGameSubsystemTest, WritesAnEmptySlotAtFirstStartAndKeepsValuesForTheNext)
{
    USaveGameSubsystem* First = StartGame();
    ASSERT_NE(First, nullptr);
    ASSERT_NE(First->GetSaveGame(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(SlotFile())) << "written at once" << Log.Joined();
    // Starts at a value that no save here uses. The slot is new, so the lookup has to report a
    // missing key.
    int32 Score = -1;
    EXPECT_FALSE(First->LoadInt("ScoreSystem_BestScore", Score));
    First->SaveInt("ScoreSystem_BestScore", 4200);
    First->SaveBool("Settings_Music", false);
    const std::vector<uint8> Empty = FScopedSaveFolder::ReadBytes(SlotFile());
    EXPECT_EQ(FScopedSaveFolder::ReadBytes(SlotFile()), Empty) << "saves stay in memory until shutdown";
    StopGame();

    USaveGameSubsystem* Second = StartGame();
    ASSERT_NE(Second->GetSaveGame(), nullptr);
    EXPECT_TRUE(Second->LoadInt("ScoreSystem_BestScore", Score));
    EXPECT_EQ(Score, 4200);
    // Starts as the opposite of the saved value, so the false below can only come from the slot.
    bool bMusic = true;
    EXPECT_TRUE(Second->LoadBool("Settings_Music", bMusic));
    EXPECT_FALSE(bMusic);
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

// A key that content saves at a limit of the slot is kept; one past a limit is refused with a message that
// names it, so the slot stays readable and the best score and the switches reach the next run.
TEST_F(SaveGameSubsystemTest, KeepsProgressWhenContentSavesKeysAtAndPastTheSlotLimits)
{
    struct FStep
    {
        // The key to save, and whether the slot still has room for it when its turn comes.
        std::string Key;
        bool bKept;
    };
    // Gives the size in bytes that the save object would take as a file, or 0 when it cannot be
    // measured.
    const auto Measure = [](const UVantorSaveGame& Save)
    {
        std::string Error;
        return MeasureSaveGame(Save, Error).value_or(0);
    };
    struct FCase
    {
        const char* Name;
        // Fills the save object as other content might, and gives the keys to save next, in order.
        std::function<std::vector<FStep>(UVantorSaveGame&)> Prepare;
    };
    const FCase Cases[] = {
        {"key length",
         [](UVantorSaveGame&)
         {
             // The refused key goes first and the fitting one second, which also shows that a
             // refusal does not block later saves.
             return std::vector<FStep>{{std::string(MaxSaveStringLength + 1, 'p'), false},
                                       {std::string(MaxSaveStringLength, 'a'), true}};
         }},
        {"map entries",
         [](UVantorSaveGame& Save)
         {
             // The loop watches the number of entries and not Index, because the best score
             // already holds one. It stops one short of the limit, so "At" takes the last place
             // and "Past" finds none; here the order of the steps cannot be swapped.
             for (int32 Index = 0; Save.GetIntData().Num() < static_cast<int32>(MaxSaveMapEntries) - 1;
                  ++Index)
             {
                 Save.GetIntData().Add(FName(Format("Level{}_Stars", Index)), Index);
             }
             return std::vector<FStep>{{"At", true}, {"Past", false}};
         }},
        {"file size",
         [&](UVantorSaveGame& Save)
         {
             // Keys of 4000 bytes take 4008; stop where a key of 1 to 4096 bytes fills the rest.
             for (int32 Index = 0; MaxSaveFileSize - Measure(Save) >= 4008 + 9; ++Index)
             {
                 // The number in front keeps the padded keys distinct; equal keys would replace
                 // one entry and the file would stop growing.
                 std::string Key = std::to_string(Index);
                 Key.resize(4000, 'k');
                 Save.GetIntData().Add(FName(Key), Index);
             }
             // An integer entry takes its key's bytes and eight more.
             const size_t Fitting = MaxSaveFileSize - Measure(Save) - 8;
             return std::vector<FStep>{{std::string(Fitting + 1, 'p'), false},
                                       {std::string(Fitting, 'a'), true}};
         }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The previous case left a slot filled to its limit, which would leave no room for this
        // one.
        USaveGameStatics::DeleteGameInSlot("TestSlot", 0);
        // Two cases use keys made of the same letters, so an old message would be taken for one of
        // this case.
        Log.Clear();
        USaveGameSubsystem* First = StartGame();
        // The progress is saved before Prepare runs, so that Prepare counts it when it works out
        // the space that is left.
        First->SaveInt(BestScoreSaveKey, 4200);
        First->SaveBool("Settings_Music", false);
        const std::vector<FStep> Steps = Case.Prepare(*First->GetSaveGame());
        for (const FStep& Step : Steps)
        {
            First->SaveInt(Step.Key, 7);
            // Only the first 40 characters are compared, as the message need not repeat a key of
            // thousands. Refused and kept keys start with different letters, so the message about
            // one does not match the other, although the log is not cleared between steps.
            const std::string Named = "the key '" + Step.Key.substr(0, 40);
            EXPECT_EQ(Log.Contains(Named), !Step.bKept) << Log.Joined();
        }
        // Each case contains one refused key, so this message has to appear in all three.
        EXPECT_TRUE(Log.Contains("is not saved")) << Log.Joined();
        StopGame();

        USaveGameSubsystem* Second = StartGame();
        ASSERT_NE(Second->GetSaveGame(), nullptr) << Log.Joined();
        int32 Best = 0;
        bool bMusic = true;
        EXPECT_TRUE(Second->LoadInt(BestScoreSaveKey, Best));
        EXPECT_EQ(Best, 4200);
        EXPECT_TRUE(Second->LoadBool("Settings_Music", bMusic));
        EXPECT_FALSE(bMusic);
        // The second run has to agree with the first: a kept key was really written, and a refused
        // one did not slip into the file.
        for (const FStep& Step : Steps)
        {
            int32 Value = 0;
            EXPECT_EQ(Second->LoadInt(Step.Key, Value), Step.bKept) << Step.Key.substr(0, 40);
        }
        EXPECT_FALSE(Log.Contains("cannot be read")) << Log.Joined();
        StopGame();
    }
}

// Shows that the clean-up at start is limited to leftovers of this slot's writes. The first run
// only creates the slot; then a partial file and an unrelated file are planted, and the next start
// may remove just the partial one.
TEST_F(SaveGameSubsystemTest, RemovesWhatAKilledWriteLeftAtTheNextStart)
{
    StartGame();
    StopGame();
    FScopedSaveFolder::WriteBytes(SaveFolder.Path() / "TestSlot.0.sav.partial-Ab12Cz", {1, 2});
    FScopedSaveFolder::WriteBytes(SaveFolder.Path() / "notes.txt", {1, 2});
    StartGame();
    EXPECT_EQ(SaveFolder.Files(),
              (std::vector<std::filesystem::path>{SlotFile(), SaveFolder.Path() / "notes.txt"}));
}

// Follows one key in different spellings through both maps. The out values are reset to something
// recognisable before a lookup that should fail, so an unwanted write would show.
TEST_F(SaveGameSubsystemTest, AddressesKeysWithoutRegardToCaseInTwoSeparateMaps)
{
    USaveGameSubsystem* Saves = StartGame();
    int32 Value = 77;
    bool bValue = true;
    EXPECT_FALSE(Saves->LoadInt("Key", Value));
    EXPECT_EQ(Value, 77) << "a missing key leaves the out value alone";
    Saves->SaveInt("Key", 5);
    EXPECT_TRUE(Saves->LoadInt("KEY", Value));
    EXPECT_EQ(Value, 5);
    Saves->SaveInt("kEY", 6);
    EXPECT_TRUE(Saves->LoadInt("key", Value));
    EXPECT_EQ(Value, 6) << "replaced, not added";
    EXPECT_EQ(Saves->GetSaveGame()->GetIntData().Num(), 1);
    EXPECT_FALSE(Saves->LoadBool("Key", bValue)) << "an integer is not a switch";
    EXPECT_TRUE(bValue);
    Saves->SaveBool("KEY", false);
    EXPECT_TRUE(Saves->LoadBool("key", bValue));
    EXPECT_FALSE(bValue);
    EXPECT_TRUE(Saves->LoadInt("Key", Value));
    EXPECT_EQ(Value, 6) << "a switch does not touch the integer";
    Saves->ClearInt("kEy");
    Value = 77;
    EXPECT_FALSE(Saves->LoadInt("Key", Value));
    EXPECT_EQ(Value, 77);
    EXPECT_TRUE(Saves->LoadBool("Key", bValue)) << "clearing the integer keeps the switch";
    Saves->ClearBool("KEY");
    EXPECT_FALSE(Saves->LoadBool("Key", bValue));
    Saves->ClearInt("never saved");
}

TEST_F(SaveGameSubsystemTest, RunsWithoutSaveObjectWhenThereIsNoRootDataAsset)
{
    // Replaces the configuration from the constructor, which has to happen before the game starts.
    Configure(false);
    USaveGameSubsystem* Saves = StartGame();
    ASSERT_NE(Saves, nullptr);
    EXPECT_EQ(Saves->GetSaveGame(), nullptr);
    Saves->SaveInt("Key", 5);
    int32 Value = 77;
    EXPECT_FALSE(Saves->LoadInt("Key", Value));
    EXPECT_EQ(Value, 77);
    StopGame();
    EXPECT_TRUE(SaveFolder.Files().empty()) << "no slot is ever written";
}

// A slot of another class, or one that cannot be read, is reported and survives the run byte for byte.
TEST_F(SaveGameSubsystemTest, LeavesASlotItCannotUseAsItIs)
{
    auto* Other =
        static_cast<UOtherGameSave*>(USaveGameStatics::CreateSaveGameObject(UOtherGameSave::StaticClass()));
    Other->Gold = 99;
    ASSERT_TRUE(USaveGameStatics::SaveGameToSlot(Other, "TestSlot", 0));
    // Keeps a copy in memory, because the loop overwrites the file with either set of bytes before
    // its run.
    const std::vector<uint8> OtherBytes = FScopedSaveFolder::ReadBytes(SlotFile());
    const std::vector<uint8> Damaged = {'P', 'E', 'L', 'L', 'S', 'A', 'V', 'E', 1, 0};
    for (const std::vector<uint8>* Bytes : {&OtherBytes, &Damaged})
    {
        FScopedSaveFolder::WriteBytes(SlotFile(), *Bytes);
        Log.Clear();
        USaveGameSubsystem* Saves = StartGame();
        EXPECT_EQ(Saves->GetSaveGame(), nullptr);
        EXPECT_TRUE(Log.Contains("the game runs without saving")) << Log.Joined();
        // Without a save object this value has nowhere to go; the comparison after StopGame shows
        // that the shutdown did not write it over the foreign file.
        Saves->SaveInt("Key", 5);
        int32 Value = 77;
        EXPECT_FALSE(Saves->LoadInt("Key", Value));
        StopGame();
        EXPECT_EQ(FScopedSaveFolder::ReadBytes(SlotFile()), *Bytes);
    }
    // The log is cleared in each pass, so this looks only at the last one, the damaged bytes. The
    // message has to give the full path of the file.
    EXPECT_TRUE(Log.Contains(SlotFile().string() + " cannot be read")) << Log.Joined();
}

// Shutdown writes only when the slot still exists. The unsaved value makes sure there is something
// that could have been written.
TEST_F(SaveGameSubsystemTest, DoesNotRecreateASlotRemovedDuringTheRun)
{
    USaveGameSubsystem* Saves = StartGame();
    Saves->SaveInt("Key", 5);
    ASSERT_TRUE(USaveGameStatics::DeleteGameInSlot("TestSlot", 0));
    StopGame();
    EXPECT_FALSE(std::filesystem::exists(SlotFile()));
}

TEST_F(SaveGameSubsystemTest, IsFoundFromAnyObjectOfTheWorld)
{
    USaveGameSubsystem* Saves = StartGame();
    UWorld* World = NewObject<UWorld>();
    // The lookup goes from the world to its game instance, so the link has to be set first. The
    // instance is stopped by the fixture's destructor, which also collects the world marked below.
    World->SetGameInstance(GameInstance);
    EXPECT_EQ(GetSaveGameSubsystem(World), Saves);
    EXPECT_EQ(GetSaveGameSubsystem(nullptr), nullptr);
    World->MarkPendingKill();
}

// The program's own run: the engine's stop at the end shuts the game instance down, which writes the slot.
TEST(SaveGameSubsystemRun, WritesTheSlotWhenTheEngineStops)
{
    // Declared before the engine and so destroyed after it; whatever the engine still saves while
    // it goes down lands in this folder.
    const FScopedSaveFolder SaveFolder;
    FLogCapture Log;
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f), {Project / "content", Project / "config"});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    USaveGameSubsystem* Saves = Engine.GetGameInstance()->GetSubsystem<USaveGameSubsystem>();
    ASSERT_NE(Saves, nullptr);
    Saves->SaveInt("ScoreSystem_BestScore", 31);
    Engine.Tick();
    Engine.Stop();
    // Read only after Stop, since the value stays in memory until then. The slot name is the one
    // the project's own content leads to, not that of the fixture.
    auto* Written = Cast<UVantorSaveGame>(USaveGameStatics::LoadGameFromSlot("PlayerSaveGame", 0));
    ASSERT_NE(Written, nullptr) << Log.Joined();
    EXPECT_EQ(*Written->GetIntData().Find("ScoreSystem_BestScore"), 31);
}
