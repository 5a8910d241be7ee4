#pragma once

#include "backend/PlatformBackend.h"
#include "core/CoreTypes.h"

#include <deque>
#include <random>
#include <vector>

class AGame;
class FHeadlessBackend;
class UWidget;

// A player who does anything a player can, at random: presses, moves, drags and releases of the mouse and
// of fingers on and off the board, the back key, the pause menu's buttons and switches, booster clicks
// followed by presses on the board, and "play again" on the end screen. Its own random stream comes from
// the game's seed, so a seed plays the same game again. Gestures take several frames; their events are
// planned ahead and handed to the backend frame by frame.
class FRandomPlayer
{
public:
    FRandomPlayer(uint32 Seed, bool bPausesMidCascade);

    // Queues on Backend what the player does at the start of the coming frame of Game.
    void Play(const AGame& Game, FHeadlessBackend& Backend);

private:
    using FFrameEvents = std::vector<FPlatformEvent>;

    void PlanGesture(const AGame& Game);
    void PlanInMenu(const AGame& Game);
    void PlanOnEndScreen(const AGame& Game);
    void PlanBoardGesture(const AGame& Game);
    // A press at From, the pointer (or the finger) moved to To and released there, over a few frames.
    void PlanDrag(FVector2D From, FVector2D To, bool bTouch);
    void PlanClick(FVector2D At,
                   FPlatformEvent::EPointerButton Button = FPlatformEvent::EPointerButton::Left);
    void PlanClick(const UWidget* Widget);
    void PlanBackKey();
    // Events for the frame Delay frames after the last one planned (0: that same frame).
    void Add(int32 Delay, const FPlatformEvent& Event);
    // Nothing for Frames frames.
    void Wait(int32 Frames);

    // Two neighbouring figures whose exchange the rules accept, found by a few looks at random cells.
    bool FindMove(const AGame& Game, FVector2D& From, FVector2D& To);
    FVector2D AnyFigure(const AGame& Game);
    // The centre on screen of a cell next to the figure at From, or any point when there is none.
    FVector2D NextTo(const AGame& Game, FVector2D From);
    FVector2D AnyPoint(const AGame& Game);

    bool Chance(double Probability) { return std::bernoulli_distribution(Probability)(Random); }
    int32 Between(int32 Low, int32 High) { return std::uniform_int_distribution<int32>(Low, High)(Random); }

    std::mt19937 Random;
    bool bPausesMidCascade;
    // What the coming frames bring, the coming frame first.
    std::deque<FFrameEvents> Planned;
    // Frames left of a pause the player keeps in the middle of a cascade.
    int32 PauseFramesLeft = 0;
};
