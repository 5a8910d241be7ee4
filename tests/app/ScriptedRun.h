#pragma once

#include "core/CoreTypes.h"
#include "core/Json.h"

#include <optional>
#include <string>
#include <utility>

class FTempFolder;

// Where the player presses and where the pointer goes to swap one figure with its neighbour.
struct FMove
{
    std::pair<double, double> From;
    std::pair<double, double> To;
};

// The centre on screen of a figure of a world state's board.
std::pair<double, double> Centre(const FJson& Figure);

// The state a headless run of the default level writes after Frames frames of 1/64 s, with one fixed
// seed, playing Script (scripted input) when there is one.
std::string RunState(const FTempFolder& Folder, const std::string& Name, int32 Frames,
                     const std::string& Script = "");

// The first exchange of two neighbouring gems, in the board's order, that makes a run of three, on the
// board of a world state. Explode figures never match, so they are left out.
std::optional<FMove> FindLegalSwap(const FJson& Board);

// A press on the figure at the start of frame Frame, the pointer moved onto its neighbour, and the release
// there, in the three frames after.
std::string SwapScript(const FMove& Move, int32 Frame = 10);
