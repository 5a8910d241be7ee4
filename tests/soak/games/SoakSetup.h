#pragma once

#include "core/CoreTypes.h"

#include <string>

// One game of the soak, named by its seed alone: the seed picks the board, the frame step and whether the
// player pauses in the middle of cascades, and it seeds both the game's random draws and the player's.
struct FSoakSetup
{
    enum class EBoard
    {
        // The project's own level.
        Default,
        // The board kept with the tests: holes, blocked cells inside, an uneven top edge.
        Shaped,
    };

    uint32 Seed = 0;
    EBoard Board = EBoard::Default;
    // 1/64 s, which floats hold exactly, or the long frame of 0.1 s.
    float FrameStep = 1.f / 64.f;
    // The player opens the pause menu while a cascade runs and keeps it open for many frames.
    bool bPausesMidCascade = false;

    static FSoakSetup FromSeed(uint32 Seed);
    // The seed of game Index of the run that RunSeed names.
    static uint32 GameSeed(uint64 RunSeed, uint64 Index);
    // "board shaped, step 0.1 s, pauses mid-cascade".
    std::string Describe() const;
};
