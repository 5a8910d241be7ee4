#include "game/rules/BoardIdle.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/support/BoardFixture.h"

#include <algorithm>

namespace
{
using FLines = std::vector<std::string>;

class CascadeTest : public FBoardTest
{
protected:
    void WriteContent() override { WriteInertRefills(); }

    bool IsIdle() const
    {
        return IsBoardIdle(Flow().SwapComponent.get(), Flow().DestroyComponent.get(),
                           Flow().FallingComponent.get());
    }
    // Frames until nothing moves, no cell waits for a figure (a group that has just finished leaves its
    // holes to the next frame's falling) and no landed figure rests before its match test; the count, or
    // -1 when the board is still busy after a while.
    int32 StepUntilSettled()
    {
        for (int32 Frames = 1; Frames <= 640; ++Frames)
        {
            Step();
            const FLines Board = Rows();
            if (IsIdle() && Flow().FallingComponent->FallenStateQueue.empty() &&
                std::ranges::none_of(Board, [](const std::string& Row)
                                     { return Row.find('.') != std::string::npos; }))
            {
                return Frames;
            }
        }
        return -1;
    }
    // The score changes the widgets were told, without the place on screen.
    FLines ScoreChanges() const
    {
        FLines Found;
        for (const std::string& Call : Having(WidgetCalls, "SetScore "))
        {
            Found.push_back(Call.substr(0, Call.find(" at ")) + Call.substr(Call.rfind(' ')));
        }
        return Found;
    }
    static FLines Having(const FLines& Lines, const char* Prefix)
    {
        FLines Found;
        std::ranges::copy_if(Lines, std::back_inserter(Found),
                             [Prefix](const std::string& Line) { return Line.starts_with(Prefix); });
        return Found;
    }
};
} // namespace

// The swap makes R R R in row 2; once it is gone the Bs above fall onto the B below and make a second
// run. The swap's own match spends the countdown, the cascade's raises the combo and scores as a combo.
TEST_F(CascadeTest, ASecondRunOfTheSameMoveRaisesTheCombo)
{
    AddRecordingWidget();
    StartFlow({"BPP", "BPP", "RRG", "BYR"});
    WidgetCalls.clear();
    Flow().SwapComponent->StartSwap(FigureAt({2, 2}), FigureAt({2, 3}));
    ASSERT_GT(StepUntilSettled(), 0);
    EXPECT_EQ(Rows(), (FLines{"PPP", "PPP", "PPP", "PYG"}));
    const FComboComponent& Combo = *Flow().ComboComponent;
    EXPECT_EQ(Combo.ComboCountdown, 0);
    EXPECT_EQ(Combo.CurrentCombo, 1);
    EXPECT_EQ(Combo.AccumulatedCombo, 1);
    EXPECT_EQ(Having(WidgetCalls, "SetCombo"), (FLines{"SetCombo 1 5", "SetComboAccumulated 1 5"}));
    EXPECT_EQ(ScoreChanges(), (FLines{"SetScore 300 300 Default", "SetScore 900 600 Combo"}));
    FLines Heard = Sounds();
    std::erase(Heard, "FigureLandSound");
    EXPECT_EQ(Heard, (FLines{"Theme", "MatchSound", "MatchSound", "ComboIncreasedSound"}))
        << "the cascade's match still plays as simple: the combo rises with it";
    EXPECT_EQ(Flow().ScoreComponent->CurrentScore, 900);
}
