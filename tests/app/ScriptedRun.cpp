/*
 * Plans swaps for tests that play the program: RunState runs it and returns its state as text,
 * FindLegalSwap searches the board parsed from that text, and SwapScript turns the move into input
 * for a later RunState. The fixed seed and frame time let the later run reach the same board, so
 * the planned move still fits.
 */
#include "app/ScriptedRun.h"

#include "app/PellmarRun.h"
#include "core/Format.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

namespace
{
const std::string Seed = "20261226";

struct FCellPoint
{
    int32 X = 0;
    int32 Y = 0;
    // Orders by X, then Y, which lets a cell key a map and fixes the order in which FindLegalSwap
    // searches.
    auto operator<=>(const FCellPoint&) const = default;
};

std::string ReadFile(const std::filesystem::path& File)
{
    std::ifstream In(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Counts equal kinds outwards from Cell, both ways along X, then along Y. With one kind at X 1, 2
// and 3 and Cell at 3, the walk back adds two to the starting 1 and gives 3. Cell must be in
// Kinds: a missing neighbour reads as empty, and only a non-empty kind stops the walk there.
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

} // namespace

std::pair<double, double> Centre(const FJson& Figure)
{
    const FJson& Screen = Figure["screen"];
    return {(Screen["min"][0].get<double>() + Screen["max"][0].get<double>()) / 2,
            (Screen["min"][1].get<double>() + Screen["max"][1].get<double>()) / 2};
}

std::string RunState(const FTempFolder& Folder, const std::string& Name, int32 Frames,
                     const std::string& Script)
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
    // A failed run is recorded but does not stop here, so the caller gets an empty text if no
    // state file was written.
    EXPECT_EQ(Run.ExitCode, 0) << Run.Errors;
    return ReadFile(StateFile);
}

std::optional<FMove> FindLegalSwap(const FJson& Board)
{
    std::map<FCellPoint, std::string> Kinds;
    std::map<FCellPoint, FJson> Figures;
    for (const FJson& Cell : Board["cells"])
    {
        const FJson& Figure = Cell["figure"];
        const std::string Kind = Figure.is_null() ? "" : Figure["kind"].get<std::string>();
        // A cell skipped here is in neither map, so it interrupts a run and is never offered for a
        // swap.
        if (!Kind.empty() && Kind.find("/Bomb/") == std::string::npos)
        {
            const FCellPoint At{Cell["cell"][0].get<int32>(), Cell["cell"][1].get<int32>()};
            Kinds[At] = Kind;
            Figures[At] = Figure;
        }
    }
    for (const auto& [Cell, Kind] : Kinds)
    {
        // Looking only towards X + 1 and Y + 1 tries each pair once.
        for (const FCellPoint Other : {FCellPoint{Cell.X + 1, Cell.Y}, FCellPoint{Cell.X, Cell.Y + 1}})
        {
            if (!Kinds.contains(Other) || Kinds[Other] == Kind)
            {
                continue;
            }
            std::map<FCellPoint, std::string> Swapped = Kinds;
            std::swap(Swapped[Cell], Swapped[Other]);
            // Either figure may complete a run in its new place, so both cells are tested.
            if (MakesRun(Swapped, Cell) || MakesRun(Swapped, Other))
            {
                return FMove{Centre(Figures[Cell]), Centre(Figures[Other])};
            }
        }
    }
    return std::nullopt;
}

std::string SwapScript(const FMove& Move, int32 Frame)
{
    // With Frame 10 the pointer moves at 10, presses at 11, reaches the neighbour at 12 and
    // releases at 13.
    return Format("{} mousemove {} {}\n{} mousedown {} {}\n{} mousemove {} {}\n{} mouseup {} {}\n", Frame,
                  Move.From.first, Move.From.second, Frame + 1, Move.From.first, Move.From.second, Frame + 2,
                  Move.To.first, Move.To.second, Frame + 3, Move.To.first, Move.To.second);
}
