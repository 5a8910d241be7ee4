/*
 * Checks which exchanges the swap component allows and what a swap does over its time. CanSwap and
 * HasPossibleMove only answer, while StartSwap marks both figures, plays their effects and queues
 * the swap. Stepping the game runs the timer down until the two change cells and the match
 * component finds the new run. SwapFail holds the board for the same time but moves nothing. With
 * the default time a swap is still running after 15 steps and ends in the 16th, so the tests step
 * in these two parts.
 */
#include "game/rules/SwapComponent.h"

#include "game/rules/MatchComponent.h"
#include "game/support/BoardFixture.h"

#include <algorithm>
#include <functional>

namespace
{
using FLines = std::vector<std::string>;

class SwapComponentTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        Content.Write("Data/DA_SwapAtOnce.json",
                      R"({"Class": "/Script/Vantor.SwapComponentData", "Properties": {"SwapTime": 0}})");
        WriteFlowData("DA_FlowSwappingAtOnce", {{"SwapData", "/Game/Data/DA_SwapAtOnce"}});
    }

    FSwapComponent& Swap() const { return *Flow().SwapComponent; }
    // The swap effect lines a figure got from the given line on; the pool may hand it to the refill
    // meanwhile, which plays effects of its own.
    static FLines SwapEffectsSince(const AFigure* Figure, size_t Before)
    {
        // Before must not exceed the number of effects. Both iterators have to come from the same
        // list, so this relies on EffectsOf giving access to the stored list and not a new copy
        // per call. The prefix leaves out lines of a refused swap, which begin with "swap fail".
        FLines Found;
        std::copy_if(EffectsOf(Figure).begin() + Before, EffectsOf(Figure).end(), std::back_inserter(Found),
                     [](const std::string& Effect) { return Effect.starts_with("swapping"); });
        return Found;
    }
    static std::string Swapping(bool bNew, const AFigure* Other, bool bMain)
    {
        // bNew is true for the line at the start of a swap and false for the one at its end. The
        // 0.25 is the default swap time, so these lines do not fit the flow that swaps at once.
        return Format("swapping {} with {} main {} for 0.25", bNew, Other->GetName(), bMain);
    }
};

// The matching swap of the tests: R onto (1, 0) makes R R R.
const FLines SwapBoard = {"RGRR", "BYBY"};
} // namespace

TEST_F(SwapComponentTest, OnlyAnExchangeOfTwoFreeSwappableKindsThatMakesARunIsAllowed)
{
    struct FCase
    {
        const char* Name;
        FLines Rows;
        FIntPoint First, Second;
        // Applied to the figure at First before the question is asked. A null function leaves the
        // board as laid out.
        std::function<void(AFigure& First)> Change;
        bool bAllowed;
    };
    // Turns a setter of AFigure into a change that calls it with true, so the table can name the
    // state alone.
    const auto Flag = [](void (AFigure::*Set)(bool))
    { return [Set](AFigure& Figure) { (Figure.*Set)(true); }; };
    // Several refused cases would make a run if only the kinds counted: the diagonal exchange
    // turns G B R R into G R R R, R*RR would become *RRR and XGXX would become GXXX. They show
    // that the other rules decide there. In RGGRR the exchange of cells 0 and 2 gives G G R R R
    // and is allowed, so CanSwap does not ask for neighbours. In GRGG only the partner gains a
    // run, R G G G.
    const FCase Cases[] = {
        {"a run for the moved figure", SwapBoard, {0, 0}, {1, 0}, nullptr, true},
        {"a run for its partner only", {"GRGG"}, {1, 0}, {0, 0}, nullptr, true},
        {"a shorter run", {"RGRB"}, {0, 0}, {1, 0}, nullptr, false},
        {"one kind", {"RRGRR"}, {0, 0}, {1, 0}, nullptr, false},
        {"diagonal neighbours", {"GBRR", "RGBY"}, {0, 1}, {1, 0}, nullptr, false},
        {"two of a row that are no neighbours", {"RGGRR"}, {0, 0}, {2, 0}, nullptr, true},
        {"a partner that explodes when pressed", {"R*RR"}, {0, 0}, {1, 0}, nullptr, false},
        {"a figure that cannot be selected", {"XGXX"}, {0, 0}, {1, 0}, nullptr, false},
        {"falling", SwapBoard, {0, 0}, {1, 0}, Flag(&AFigure::SetFalling), false},
        {"resting after a landing", SwapBoard, {0, 0}, {1, 0}, Flag(&AFigure::SetFallenState), false},
        {"swapping", SwapBoard, {0, 0}, {1, 0}, Flag(&AFigure::SetSwapping), false},
        {"being destroyed", SwapBoard, {0, 0}, {1, 0}, Flag(&AFigure::SetDestroying), false},
        {"only waiting to be destroyed", SwapBoard, {0, 0}, {1, 0}, Flag(&AFigure::SetPreDestroying), true},
    };
    for (const FCase& Case : Cases)
    {
        MatchFlow.reset();
        StartFlow(Case.Rows);
        if (Case.Change)
        {
            Case.Change(*FigureAt(Case.First));
        }
        // A copy of the map taken before the question, so a CanSwap that left the figures
        // exchanged would show up as a changed cell.
        const FFigureMap Before = Figures->Figures;
        EXPECT_EQ(Swap().CanSwap(FigureAt(Case.First), FigureAt(Case.Second), 3), Case.bAllowed) << Case.Name;
        EXPECT_EQ(*Figures->Figures.Find(FigureAt(Case.First)), *Before.Find(FigureAt(Case.First)))
            << "the test leaves the board alone";
    }
    // Uses the board of the last case. The pointer stays usable after the return, but the figure
    // has no cell any more, so there is nothing to exchange.
    AFigure* Pooled = FigureAt({0, 0});
    Figures->ReturnToPool(Pooled);
    EXPECT_FALSE(Swap().CanSwap(Pooled, FigureAt({1, 0}), 3)) << "a figure off the board";
}

TEST_F(SwapComponentTest, APossibleMoveIsAnAllowedExchangeWithANeighbour)
{
    // The B at (1, 1) has no move: with its left neighbour the row becomes B Y Y B, with its right
    // one Y Y B B, and with the G above it R B R R. None holds three in a line.
    StartFlow({"RGRR", "YBYB", "P..."});
    EXPECT_TRUE(Swap().HasPossibleMove(FigureAt({0, 0}), 3));
    EXPECT_TRUE(Swap().HasPossibleMove(FigureAt({1, 0}), 3)) << "its left neighbour";
    EXPECT_FALSE(Swap().HasPossibleMove(FigureAt({1, 1}), 3));
    EXPECT_FALSE(Swap().HasPossibleMove(FigureAt({0, 2}), 3));
    EXPECT_FALSE(Swap().HasPossibleMove(nullptr, 3));
}

// The swap plays for its time; in the frame its timer runs out the two change cells and places and are
// matched at once.
TEST_F(SwapComponentTest, AFinishedSwapIsMatchedInTheFrameItEnds)
{
    StartFlow(SwapBoard);
    AFigure* Moved = FigureAt({0, 0});
    AFigure* Partner = FigureAt({1, 0});
    // Both places are read before the swap, since the figures should end up at each other's.
    const FVector MovedFrom = Moved->GetActorLocation();
    const FVector PartnerFrom = Partner->GetActorLocation();
    Swap().StartSwap(Moved, Partner);
    // This call and the next try a busy figure in each role, Moved as the first and Partner as the
    // second. Both must be dropped without touching the swap under way.
    Swap().StartSwap(Moved, FigureAt({0, 1}));
    Swap().StartSwap(FigureAt({2, 0}), Partner);
    ASSERT_EQ(Swap().SwapQueue.size(), 1u) << "a figure already swapping starts no second swap";
    EXPECT_TRUE(Moved->GetSwapping());
    EXPECT_TRUE(Partner->GetSwapping());
    // The cells stay as they were for as long as the swap plays. Only the effects show it until
    // then.
    Step(15);
    EXPECT_EQ(Rows(), SwapBoard);
    EXPECT_TRUE(Swap().IsSwapping());
    Step();
    EXPECT_EQ(Rows(), (FLines{"GRRR", "BYBY"}));
    EXPECT_EQ(Moved->GetActorLocation(), PartnerFrom);
    EXPECT_EQ(Partner->GetActorLocation(), MovedFrom);
    EXPECT_FALSE(Moved->GetSwapping());
    EXPECT_FALSE(Swap().IsSwapping());
    EXPECT_EQ(Swap().SwappedFigures, (std::vector<AFigure*>{Moved, Partner}));
    // The moved R at (1, 0) and the two R beside it. The partner G ends at (0, 0) without a run,
    // so its effects below hold no destroying line.
    EXPECT_EQ(Flow().MatchComponent->MatchedFigures.size(), 3u);
    EXPECT_EQ(EffectsOf(Moved), (FLines{Swapping(true, Partner, true), Swapping(false, Partner, true),
                                        "destroying true for 0.15"}))
        << "the run is destroyed in the frame it was made";
    EXPECT_EQ(EffectsOf(Partner), (FLines{Swapping(true, Moved, false), Swapping(false, Moved, false)}));
    Step();
    EXPECT_TRUE(Swap().SwappedFigures.empty()) << "only for the frame the swap ended in";
}

TEST_F(SwapComponentTest, ASwapWithoutTimeEndsInTheNextFrame)
{
    StartFlow(SwapBoard, "/Game/Data/DA_FlowSwappingAtOnce");
    Swap().StartSwap(FigureAt({0, 0}), FigureAt({1, 0}));
    // One step is enough: with a time of 0 the swap is due at once, and the exchange and its match
    // both happen in this step.
    Step();
    EXPECT_EQ(Rows(), (FLines{"GRRR", "BYBY"}));
    EXPECT_EQ(Flow().MatchComponent->MatchedFigures.size(), 3u);
}

TEST_F(SwapComponentTest, ARefusedSwapPlaysTowardTheAimAndHoldsTheBoardForItsTime)
{
    StartFlow(SwapBoard);
    AFigure* Moved = FigureAt({0, 0});
    AFigure* Partner = FigureAt({0, 1});
    Swap().SwapFail(Moved, Partner->GetActorLocation(), Partner);
    // The line names the place aimed at, not the way to it, so both figures get the same numbers.
    // Cell (4, 0) below likewise gives 4 * 128 = 512, although it is one cell away from the
    // figure.
    EXPECT_EQ(EffectsOf(Moved), (FLines{"swap fail toward 0 -128 main true for 0.25"}));
    EXPECT_EQ(EffectsOf(Partner), (FLines{"swap fail toward 0 -128 main false for 0.25"}));
    AFigure* AtTheEdge = FigureAt({3, 0});
    // Cell (4, 0) lies beyond the four columns, so there is a place to aim at but no partner, and
    // only one figure plays the effect.
    Swap().SwapFail(AtTheEdge, Grid->GetCellLocation({4, 0}), std::nullopt);
    EXPECT_EQ(EffectsOf(AtTheEdge), (FLines{"swap fail toward 512 0 main true for 0.25"}));
    EXPECT_FALSE(Moved->GetSwapping() || Partner->GetSwapping() || AtTheEdge->GetSwapping());
    Step(15);
    EXPECT_TRUE(Swap().IsSwapping()) << "no figure swaps, but the board waits";
    Step();
    EXPECT_FALSE(Swap().IsSwapping());
    EXPECT_EQ(Rows(), SwapBoard);
}

// A cascade may take one of the two off the board while they swap, or let one fall: the swap then only
// ends, for the figures still in it, and nothing moves.
TEST_F(SwapComponentTest, ASwapWhoseFiguresChangedMeanwhileMovesNothing)
{
    struct FCase
    {
        const char* Name;
        std::function<void(FFigureGrid& Figures, AFigure& Moved, AFigure& Partner)> Change;
        // Whether the swap still has to end for the partner, with the closing effect and the
        // swapping state cleared. It is false once the partner has left this swap.
        bool bPartnerEnds;
    };
    const FCase Cases[] = {
        {"the partner went to the pool",
         [](FFigureGrid& Figures, AFigure&, AFigure& Partner)
         {
             Partner.SetSwapping(false);
             Figures.ReturnToPool(&Partner);
         },
         false},
        {"the partner went to the pool and came back in a swap of its own",
         [this](FFigureGrid& Figures, AFigure&, AFigure& Partner)
         {
             Partner.SetSwapping(false);
             Figures.ReturnToPool(&Partner);
             // The pool hands out the same actor, in the same cell and swapping again. Pointer,
             // cell and state all look like the old partner, yet the old swap must not end the new
             // one.
             ASSERT_EQ(Figures.SpawnFigure(Kind('Y'), {1, 0}, Grid->GetCellLocation({1, 0})), &Partner);
             Partner.SetSwapping(true);
         },
         false},
        {"the partner falls", [](FFigureGrid&, AFigure&, AFigure& Partner) { Partner.SetFalling(true); },
         true},
        {"the moved one falls", [](FFigureGrid&, AFigure& Moved, AFigure&) { Moved.SetFalling(true); }, true},
        {"the partner no longer swaps",
         [](FFigureGrid&, AFigure&, AFigure& Partner) { Partner.SetSwapping(false); }, false},
    };
    for (const FCase& Case : Cases)
    {
        MatchFlow.reset();
        StartFlow(SwapBoard);
        AFigure* Moved = FigureAt({0, 0});
        AFigure* Partner = FigureAt({1, 0});
        const FVector MovedFrom = Moved->GetActorLocation();
        Swap().StartSwap(Moved, Partner);
        // Counted after the start, so the partner's opening line is not among the effects compared
        // below.
        const size_t PartnerEffects = EffectsOf(Partner).size();
        Case.Change(*Figures, *Moved, *Partner);
        // Read after the change, since some changes clear the state themselves. If the swap must
        // end for the partner the state has to be cleared, otherwise it stays as the change left
        // it: true for the reused partner, false for the pooled one.
        const bool bPartnerSwapped = Partner->GetSwapping();
        Step(16);
        EXPECT_EQ(*Figures->Figures.Find(Moved), FIntPoint(0, 0)) << Case.Name;
        EXPECT_EQ(Moved->GetActorLocation(), MovedFrom) << Case.Name;
        EXPECT_NE(FigureAt({0, 0}), Partner) << Case.Name;
        EXPECT_TRUE(Swap().SwapQueue.empty()) << Case.Name;
        // An ended swap that moved nothing must not list its figures as swapped.
        EXPECT_TRUE(Swap().SwappedFigures.empty()) << Case.Name;
        EXPECT_FALSE(Moved->GetSwapping()) << Case.Name;
        // The moved figure gets its closing effect in every case, even when the partner has gone.
        EXPECT_EQ(EffectsOf(Moved).back(), Swapping(false, Partner, true)) << Case.Name;
        EXPECT_EQ(Partner->GetSwapping(), bPartnerSwapped && !Case.bPartnerEnds) << Case.Name;
        EXPECT_EQ(SwapEffectsSince(Partner, PartnerEffects),
                  Case.bPartnerEnds ? FLines{Swapping(false, Moved, false)} : FLines())
            << Case.Name;
    }
}
