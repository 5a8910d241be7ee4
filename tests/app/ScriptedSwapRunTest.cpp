#include "app/PellmarRun.h"
#include "core/Format.h"
#include "core/Json.h"
#include "support/ScopedSaveFolder.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>

namespace
{
const std::string Seed = "20261226";

struct FCellPoint
{
    int32 X = 0;
    int32 Y = 0;
    auto operator<=>(const FCellPoint&) const = default;
};

// Where the player presses and where the pointer goes to swap one figure with its neighbour.
struct FMove
{
    std::pair<double, double> From;
    std::pair<double, double> To;
};

std::string ReadFile(const std::filesystem::path& File)
{
    std::ifstream In(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// The state a headless run of the default level writes after Frames frames of 1/64 s.
std::string RunState(const FTempFolder& Folder, const std::string& Name, int32 Frames,
                     const std::string& Script = "")
{
    const std::filesystem::path StateFile = Folder.Path() / (Name + ".json");
    std::vector<std::string> Arguments = {"--headless", "--frames", std::to_string(Frames),
                                          "--dt",       "0.015625", "--seed",
                                          Seed,         "--state",  StateFile.string()};
    if (!Script.empty())
    {
        Arguments.push_back("--input");
        Arguments.push_back(Folder.Write(Name + ".txt", Script).string());
    }
    const FPellmarRun Run = RunPellmar(Arguments);
    EXPECT_EQ(Run.ExitCode, 0) << Run.Errors;
    return ReadFile(StateFile);
}

std::pair<double, double> Centre(const FJson& Figure)
{
    const FJson& Screen = Figure["screen"];
    return {(Screen["min"][0].get<double>() + Screen["max"][0].get<double>()) / 2,
            (Screen["min"][1].get<double>() + Screen["max"][1].get<double>()) / 2};
}

bool MakesRun(const std::map<FCellPoint, std::string>& Kinds, FCellPoint Cell)
{
    const auto KindAt = [&Kinds](FCellPoint At)
    {
        const auto Found = Kinds.find(At);
        return Found != Kinds.end() ? Found->second : std::string();
    };
    const std::string Kind = KindAt(Cell);
    for (const FCellPoint Step : {FCellPoint{1, 0}, FCellPoint{0, 1}})
    {
        int32 Length = 1;
        for (int32 Sign : {-1, 1})
        {
            for (FCellPoint At{Cell.X + Sign * Step.X, Cell.Y + Sign * Step.Y}; KindAt(At) == Kind;
                 At = {At.X + Sign * Step.X, At.Y + Sign * Step.Y})
            {
                ++Length;
            }
        }
        if (Length >= 3)
        {
            return true;
        }
    }
    return false;
}

// The first exchange of two neighbouring gems, in the board's order, that makes a run of three. Explode
// figures never match, so they are left out.
std::optional<FMove> FindLegalSwap(const FJson& Board)
{
    std::map<FCellPoint, std::string> Kinds;
    std::map<FCellPoint, FJson> Figures;
    for (const FJson& Cell : Board["cells"])
    {
        const FJson& Figure = Cell["figure"];
        const std::string Kind = Figure.is_null() ? "" : Figure["kind"].get<std::string>();
        if (!Kind.empty() && Kind.find("/Bomb/") == std::string::npos)
        {
            const FCellPoint At{Cell["cell"][0].get<int32>(), Cell["cell"][1].get<int32>()};
            Kinds[At] = Kind;
            Figures[At] = Figure;
        }
    }
    for (const auto& [Cell, Kind] : Kinds)
    {
        for (const FCellPoint Other : {FCellPoint{Cell.X + 1, Cell.Y}, FCellPoint{Cell.X, Cell.Y + 1}})
        {
            if (!Kinds.contains(Other) || Kinds[Other] == Kind)
            {
                continue;
            }
            std::map<FCellPoint, std::string> Swapped = Kinds;
            std::swap(Swapped[Cell], Swapped[Other]);
            if (MakesRun(Swapped, Cell) || MakesRun(Swapped, Other))
            {
                return FMove{Centre(Figures[Cell]), Centre(Figures[Other])};
            }
        }
    }
    return std::nullopt;
}

// A press on the figure, the pointer moved onto its neighbour, and the release there.
std::string SwapScript(const FMove& Move)
{
    return Format("10 mousemove {} {}\n11 mousedown {} {}\n12 mousemove {} {}\n13 mouseup {} {}\n",
                  Move.From.first, Move.From.second, Move.From.first, Move.From.second, Move.To.first,
                  Move.To.second, Move.To.first, Move.To.second);
}
} // namespace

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
