/*
 * Checks the soak's two foundations: that a seed replays its game exactly, and that the invariant
 * checker notices damage. The first test plays a seeded game twice on each board and compares
 * frames and score. The second starts a fresh engine per case, lets the checker pass once on a
 * healthy match, damages one piece of state and expects the matching invariant to be named. That
 * healthy pass must come first, because it also records the values that later checks compare
 * against.
 */
#include "SoakGame.h"
#include "GameInvariants.h"
#include "ScoreTally.h"
#include "SoakContent.h"

#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "game/board/FigureGrid.h"
#include "game/data/ComboComponentData.h"
#include "game/data/Figure.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/FlowTimerComponent.h"
#include "game/rules/Flow_Match.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/scene/Game.h"
#include "runtime/Engine.h"
#include "support/ScopedSaveFolder.h"
#include "world/GameplayStatics.h"
#include "world/World.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
const std::filesystem::path Config(PELLMAR_SOURCE_DIR "/config");

// The first seed from Start on whose game has the board and frame step asked for.
uint32 SeedFor(FSoakSetup::EBoard Board, float FrameStep, uint32 Start = 1)
{
    // The search ends only at a match, and frame steps are compared exactly, so FrameStep must be
    // the very float that FromSeed produces: 0.1f, not a value computed to be near it.
    uint32 Seed = Start;
    while (FSoakSetup::FromSeed(Seed).Board != Board || FSoakSetup::FromSeed(Seed).FrameStep != FrameStep)
    {
        ++Seed;
    }
    return Seed;
}
} // namespace

// One number names a game: played again, it is the same game to the frame and the point. Long frames keep
// it short; both boards are played, the shaped one from its content copy.
TEST(SoakGame, ASeedPlaysItsWholeGameAgain)
{
    FLogCapture Log;
    FSoakContent Content;
    for (const FSoakSetup::EBoard Board : {FSoakSetup::EBoard::Default, FSoakSetup::EBoard::Shaped})
    {
        const FSoakSetup Setup = FSoakSetup::FromSeed(SeedFor(Board, 0.1f));
        const FSoakGameResult First = PlaySoakGame(Setup, Content.For(Board), Config);
        const FSoakGameResult Again = PlaySoakGame(Setup, Content.For(Board), Config);
        // The message is streamed only when the assertion fails, so Violation holds a value
        // whenever it is read here.
        ASSERT_FALSE(First.Violation.has_value())
            << Setup.Describe() << ": " << First.Violation->Invariant << ": " << First.Violation->Detail;
        // Two games in which nothing happened would also be equal; a score above zero rules that
        // out.
        EXPECT_GT(First.FinalScore, 0) << Setup.Describe() << ": the player played";
        EXPECT_LE(First.Settle, First.SettleBound) << Setup.Describe();
        EXPECT_EQ(Again.Frames, First.Frames) << Setup.Describe();
        EXPECT_EQ(Again.FinalScore, First.FinalScore) << Setup.Describe();
    }
}

// Each invariant names the state that breaks it; a checker that holds everything to be well would prove
// nothing.
TEST(SoakGame, EachInvariantNamesTheStateThatBreaksIt)
{
    struct FCase
    {
        // Matched as a prefix, so the text may stop before the end of the checker's full sentence.
        const char* Invariant;
        std::function<void(FFlow_Match&, FFigureGrid&)> Break;
        // The game is paused, and checked once, before the break.
        bool bPausedFirst = false;
    };
    const auto Resting = [](FFigureGrid& Figures) { return Figures.Figures.begin()->Key; };
    const std::vector<FCase> Cases = {
        {"each Free cell holds at most one figure",
         [](FFlow_Match&, FFigureGrid& Figures)
         {
             // The second map entry takes the first one's cell, so the checker meets that cell
             // twice.
             auto Second = ++Figures.Figures.begin();
             Second->Value = Figures.Figures.begin()->Value;
         }},
        {"no pooled figure is on the board",
         [&](FFlow_Match&, FFigureGrid& Figures) { Figures.Pool.push_back(Resting(Figures)); }},
        {"no figure falls without a cell below it to reach",
         [&](FFlow_Match& Flow, FFigureGrid& Figures)
         {
             // Flag and falling set are changed together, so they agree; what is wrong is the
             // target, 512 units above a figure whose cell has not changed.
             AFigure* Figure = Resting(Figures);
             Figure->SetFalling(true);
             Flow.FallingComponent->FallingFigures.Add(
                 Figure, {Figure->GetActorLocation() + FVector(0.f, 0.f, 512.f), 0.f});
         }},
        {"a figure's flags agree with the rule lists",
         [&](FFlow_Match&, FFigureGrid& Figures) { Resting(Figures)->SetDestroying(true); }},
        {"the score is the sum of the points broadcast",
         [](FFlow_Match& Flow, FFigureGrid&) { Flow.ScoreComponent->CurrentScore += 100; }},
        {"the combo stays within its bounds", [](FFlow_Match& Flow, FFigureGrid&)
         { Flow.ComboComponent->AccumulatedCombo = Flow.ComboComponent->Data->GetMaxCombo() + 1; }},
        {"the countdown never goes up",
         [](FFlow_Match& Flow, FFigureGrid&) { Flow.FlowTimerComponent->RemainingTime += 1.f; }},
        {"nothing on the board moves while the game is paused",
         [](FFlow_Match& Flow, FFigureGrid&) { Flow.ComboComponent->CurrentCombo += 1; }, true},
        {"the selection, if any, is a figure on the board",
         [&](FFlow_Match& Flow, FFigureGrid& Figures)
         {
             // The figure leaves the map without entering the pool, which leaves the selection as
             // the place that still names it.
             AFigure* Selected = Resting(Figures);
             Figures.Figures.Remove(Selected);
             Flow.SelectComponent->SelectedFigure = Selected;
         }},
    };
    for (const FCase& Case : Cases)
    {
        FLogCapture Log;
        FScopedSaveFolder SaveFolder;
        FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f),
                       {PELLMAR_SOURCE_DIR "/content", Config, 20261226u});
        ASSERT_TRUE(Engine.Start()) << Log.Joined();
        AGame* Game = nullptr;
        Engine.GetWorld()->ForEachActor<AGame>([&Game](AGame* Found) { Game = Found; });
        ASSERT_NE(Game, nullptr);
        auto* Flow = dynamic_cast<FFlow_Match*>(Game->GetFlow());
        ASSERT_NE(Flow, nullptr);
        FGameInvariants Invariants;
        // Listening starts before the first tick, so points broadcast during that tick are counted
        // too.
        Invariants.Watch(*Game, UScoreTally::Listen(*Engine.GetWorld()));
        FBrokenInvariant Broken;
        Engine.Tick();
        // This pass stores the countdown; without a stored reading, the case that adds one second
        // would go unnoticed.
        ASSERT_FALSE(Invariants.FindBroken(Broken)) << Broken.Invariant << ": " << Broken.Detail;
        if (Case.bPausedFirst)
        {
            // The first check in a pause only takes the fingerprint. The change made by the case
            // is then compared with it.
            UGameplayStatics::SetGamePaused(Game, true);
            ASSERT_FALSE(Invariants.FindBroken(Broken)) << Broken.Invariant << ": " << Broken.Detail;
        }

        // No tick runs between the break and the check, so the rules get no chance to act on the
        // damaged state.
        Case.Break(*Flow, *Game->GetFigureGrid());
        ASSERT_TRUE(Invariants.FindBroken(Broken)) << Case.Invariant;
        EXPECT_TRUE(Broken.Invariant.starts_with(Case.Invariant)) << Broken.Invariant;
        EXPECT_FALSE(Broken.Detail.empty()) << Case.Invariant;
        Engine.Stop();
    }
}
