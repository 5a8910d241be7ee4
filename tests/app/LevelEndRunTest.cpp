#include "app/ScriptedRun.h"
#include "core/Format.h"
#include "support/ScopedSaveFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// 90 s of countdown at 64 frames a second, the pause of 0.5 s before the end screen, and a margin.
constexpr int32 FramesToTheEnd = 90 * 64 + 32 + 64;

// The centre of the end screen's buttons in the headless viewport of 1920 x 1080 design pixels.
constexpr const char* PlayAgain = "790 720";
constexpr const char* Quit = "1130 720";

std::string Click(int32 Frame, const char* Where)
{
    return Format("{} mousemove {}\n{} mousedown {}\n{} mouseup {}\n", Frame, Where, Frame + 1, Where,
                  Frame + 2, Where);
}

FJson Parse(const std::string& Text)
{
    FJson State = FJson::parse(Text, nullptr, false);
    EXPECT_TRUE(State.is_object()) << Text;
    return State;
}

// The script of a player who makes Swaps legal swaps, each once the board has come to rest after the
// last, found by playing the game up to that point.
std::string PlayLegalSwaps(const FTempFolder& Folder, int32 Swaps)
{
    std::string Script;
    for (int32 Index = 0; Index < Swaps; ++Index)
    {
        const int32 Frame = 10 + Index * 256;
        const FJson Before = Parse(RunState(Folder, Format("before{}", Index), Frame, Script));
        const std::optional<FMove> Move = FindLegalSwap(Before["board"]);
        EXPECT_TRUE(Move.has_value()) << "the board at frame " << Frame << " offers a move";
        if (Move.has_value())
        {
            Script += SwapScript(*Move, Frame);
        }
    }
    return Script;
}
} // namespace

// Nobody plays: the countdown runs out, which completes the default level's one quest, and the game ends
// and pauses with the end screen's result.
TEST(LevelEndRun, WithoutInputTheCountdownEndsTheLevel)
{
    const FTempFolder Folder;
    const FScopedSaveFolder Saves;
    const FJson State = Parse(RunState(Folder, "idle", FramesToTheEnd));
    EXPECT_EQ(State["countdown"], 0.0);
    EXPECT_EQ(State["quests"]["complete"], true) << State["quests"].dump();
    EXPECT_EQ(State["gameOver"]["triggered"], true) << State["gameOver"].dump();
    EXPECT_EQ(State["gameOver"]["medal"], 0);
    EXPECT_EQ(State["gameOver"]["finalScore"], 0);
    EXPECT_EQ(State["paused"], true);
}

// A player swaps until the countdown ends: the end screen shows the points, and "play again" starts the
// level anew, with no points and the whole countdown; "quit" there ends the program with the best score
// saved.
TEST(LevelEndRun, AScriptedGameReachesTheEndScreenAndPlaysAgainOrQuits)
{
    const FTempFolder Folder;
    const FScopedSaveFolder Saves;
    const std::string Script = PlayLegalSwaps(Folder, 3);
    const FJson End = Parse(RunState(Folder, "end", FramesToTheEnd, Script));
    const int32 Points = End["score"]["current"].get<int32>();
    EXPECT_GT(Points, 0);
    EXPECT_EQ(End["gameOver"]["triggered"], true) << End["gameOver"].dump();
    EXPECT_EQ(End["gameOver"]["finalScore"], Points);
    EXPECT_EQ(End["paused"], true);

    const FJson Again =
        Parse(RunState(Folder, "again", FramesToTheEnd + 20, Script + Click(FramesToTheEnd, PlayAgain)));
    EXPECT_EQ(Again["score"]["current"], 0);
    EXPECT_EQ(Again["score"]["best"], Points);
    EXPECT_EQ(Again["countdown"], 90.0);
    EXPECT_EQ(Again["gameOver"]["pending"], false);
    EXPECT_EQ(Again["paused"], false);

    const FScopedSaveFolder QuitSaves;
    Parse(RunState(Folder, "quit", FramesToTheEnd + 600, Script + Click(FramesToTheEnd, Quit)));
    const FJson Next = Parse(RunState(Folder, "next", 2));
    EXPECT_EQ(Next["score"]["best"], Points) << "the slot was written when the program quit";
}
