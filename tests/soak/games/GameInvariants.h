#pragma once

#include "core/CoreTypes.h"
#include "core/WeakObjectPtr.h"
#include "game/rules/FiguresUnderPointer.h"

#include <optional>
#include <string>

class AGame;
class FFlow_Match;
class UScoreTally;

// A broken invariant: which, and what breaks it.
struct FBrokenInvariant
{
    std::string Invariant;
    std::string Detail;
};

// What must hold after every frame of a match, whatever the player did: read from the figure grid, the
// board grid and the rule components. The score and the countdown are compared with the frame before, so
// one checker watches one level; Watch starts it on the next.
class FGameInvariants
{
public:
    void Watch(AGame& InGame, UScoreTally* InTally);
    // The first invariant the level breaks now, with the figure or value that breaks it; false when all
    // hold.
    bool FindBroken(FBrokenInvariant& Broken);

private:
    bool CheckCells(const AGame& Game, FBrokenInvariant& Broken) const;
    bool CheckPool(const AGame& Game, FBrokenInvariant& Broken);
    bool CheckFalling(const AGame& Game, const FFlow_Match& Flow, FBrokenInvariant& Broken) const;
    bool CheckFlags(const AGame& Game, const FFlow_Match& Flow, FBrokenInvariant& Broken) const;
    bool CheckScore(const FFlow_Match& Flow, FBrokenInvariant& Broken);
    bool CheckCombo(const FFlow_Match& Flow, FBrokenInvariant& Broken) const;
    bool CheckCountdown(const FFlow_Match& Flow, FBrokenInvariant& Broken);
    bool CheckSelection(const AGame& Game, const FFlow_Match& Flow, FBrokenInvariant& Broken) const;
    bool CheckPauseStandsStill(const AGame& Game, const FFlow_Match& Flow, FBrokenInvariant& Broken);

    // The level ends with its game actor, which a reload replaces.
    TWeakObjectPtr<AGame> Game;
    TWeakObjectPtr<UScoreTally> Tally;
    int32 LastScore = 0;
    float LastCountdown = 0.f;
    bool bCountdownSeen = false;
    // What the board and the rules looked like at the last check while the game was paused.
    std::optional<double> PausedFingerprint;
    // The pooled figure whose place on screen is traced next.
    size_t NextTracedPoolEntry = 0;
    FFiguresUnderPointer UnderPointer;
};
