#include "app/ScriptedRun.h"
#include "core/Format.h"
#include "support/ScopedSaveFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A player's first move on the default level, as the program plays it from a script: the swap makes a
// run, the run clears and earns points, the board fills again and comes to rest; the same seed and input
// play the very same game again.
TEST(ScriptedSwapRun, ALegalSwapScoresAndLeavesAFullIdleBoardTheSameEveryTime)
{
    const FTempFolder Folder;
    std::optional<FMove> Move;
    {
        const FScopedSaveFolder Saves;
        const FJson Start = FJson::parse(RunState(Folder, "start", 2), nullptr, false);
        ASSERT_TRUE(Start["board"].is_object()) << Start.dump();
        Move = FindLegalSwap(Start["board"]);
    }
    ASSERT_TRUE(Move.has_value()) << "the filled board offers a move";
    const std::string Script = SwapScript(*Move);

    std::string First;
    std::string Second;
    for (std::string* Run : {&First, &Second})
    {
        // A save folder of each run's own: the best score of one must not reach the other.
        const FScopedSaveFolder Saves;
        *Run = RunState(Folder, Run == &First ? "first" : "second", 600, Script);
    }
    const FJson State = FJson::parse(First, nullptr, false);
    ASSERT_TRUE(State.is_object()) << First;
    EXPECT_GT(State["score"]["current"].get<int32>(), 0) << State["score"].dump();
    EXPECT_EQ(State["score"]["best"], State["score"]["current"]);
    EXPECT_EQ(State["busy"], false);
    EXPECT_TRUE(State["selected"].is_null());
    for (const FJson& Cell : State["board"]["cells"])
    {
        EXPECT_EQ(Cell["state"] == "Free", !Cell["figure"].is_null()) << Cell.dump();
        if (!Cell["figure"].is_null())
        {
            EXPECT_FALSE(Cell["figure"]["flags"]["falling"].get<bool>()) << Cell.dump();
        }
    }
    EXPECT_EQ(First, Second) << "the same seed and input give the same state, byte for byte";
}

// The best score outlives the run that made it: the next launch on the same save slot starts at 0 points
// with that best score.
TEST(ScriptedSwapRun, TheBestScoreIsKeptInTheSaveSlot)
{
    const FTempFolder Folder;
    const FScopedSaveFolder Saves;
    const FJson Start = FJson::parse(RunState(Folder, "start", 2), nullptr, false);
    ASSERT_TRUE(Start["board"].is_object()) << Start.dump();
    const std::optional<FMove> Move = FindLegalSwap(Start["board"]);
    ASSERT_TRUE(Move.has_value());
    const FJson Played = FJson::parse(RunState(Folder, "played", 600, SwapScript(*Move)), nullptr, false);
    const FJson Next = FJson::parse(RunState(Folder, "next", 2), nullptr, false);
    ASSERT_GT(Played["score"]["current"].get<int32>(), 0) << Played.dump();
    EXPECT_EQ(Next["score"]["current"], 0);
    EXPECT_EQ(Next["score"]["best"], Played["score"]["current"]);
}

// A figure held under the pointer is the selection the state names, by its cell.
TEST(ScriptedSwapRun, TheStateNamesTheFigureHeldUnderThePointer)
{
    const FTempFolder Folder;
    const FScopedSaveFolder Saves;
    const FJson Start = FJson::parse(RunState(Folder, "start", 2), nullptr, false);
    ASSERT_TRUE(Start["board"].is_object()) << Start.dump();
    const FJson* Held = nullptr;
    for (const FJson& Cell : Start["board"]["cells"])
    {
        if (Cell["cell"] == FJson({2, 3}))
        {
            Held = &Cell;
        }
    }
    ASSERT_TRUE(Held != nullptr && !(*Held)["figure"].is_null());
    const auto [X, Y] = Centre((*Held)["figure"]);
    const FJson State = FJson::parse(
        RunState(Folder, "held", 14, Format("10 mousemove {} {}\n11 mousedown {} {}\n", X, Y, X, Y)), nullptr,
        false);
    EXPECT_EQ(State["selected"], FJson({2, 3})) << State.dump();
    EXPECT_EQ(State["busy"], false);
}
