#pragma once

#include "core/CoreTypes.h"
#include "core/MathTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// How `pellmar` was asked to run.
struct FLaunchOptions
{
    bool bHeadless = false;
    bool bShowHelp = false;
    // Headless only: how many frames to run, each of FixedStep seconds.
    int FrameCount = 60;
    float FixedStep = 1.f / 60.f;
    // Headless only: where to save the last frame as a PNG image; empty for none.
    std::filesystem::path ScreenshotFile;
    // Headless only, with a screenshot file: the frames (counted from 1) to save instead of the last one,
    // in increasing order, each once; see ScreenshotFileForFrame.
    std::vector<int> ScreenshotFrames;
    // Headless only: where to write the world's state at exit.
    std::filesystem::path StateFile;
    // Headless only: a script of input events (docs/scripted-input.md); empty for none.
    std::filesystem::path InputFile;
    // The viewport's size in pixels with --headless, the window's first size without; nothing for the
    // default (a headless viewport of 1920 x 1080, a window as the player last left it).
    std::optional<FIntPoint> ViewportSize;
    // Console command lines to run, in order, once play has started.
    std::vector<std::string> ExecCommands;
    std::filesystem::path ContentDir;
    std::filesystem::path ConfigDir;
    // --seed: the random source's seed, to play a run again; none takes one from the clock.
    std::optional<uint32> RandomSeed;
};

// Reads the arguments after the program name. On a bad command line returns nothing and sets Error to a
// sentence naming the argument.
std::optional<FLaunchOptions> ParseLaunchOptions(const std::vector<std::string>& Arguments,
                                                 std::string& Error);

// Where the screenshot of Frame goes: the screenshot file with the frame's number before its extension,
// "anim.png" giving "anim-12.png", so that the pictures of one run sort in the order they were taken.
std::filesystem::path ScreenshotFileForFrame(const std::filesystem::path& ScreenshotFile, int Frame);

// The text of --help.
std::string LaunchUsage();
