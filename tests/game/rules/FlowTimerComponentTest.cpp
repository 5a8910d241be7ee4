#include "game/rules/FlowTimerComponent.h"

#include "core/Format.h"
#include "game/rules/GameOverComponent.h"
#include "game/support/BoardFixture.h"

#include <algorithm>

namespace
{
struct FCountdownCase
{
    const char* Name;
    float Seconds;
    float Warning;
    // What the widgets show after the start, one value a second, the last being the end.
    std::vector<std::string> Shown;
    int32 Ticks;
    int32 FinalTicks;
};

void PrintTo(const FCountdownCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

std::vector<std::string> Countdown(int32 From)
{
    std::vector<std::string> Shown;
    for (int32 Value = From; Value >= 0; --Value)
    {
        Shown.push_back(Format("SetTime {}", Value));
    }
    return Shown;
}

const FCountdownCase CountdownCases[] = {
    {"Default", 90.f, 9.f, Countdown(90), 8, 1},
    {"NoWarning", 90.f, 0.f, Countdown(90), 0, 1},
    {"OneSecond", 1.f, 9.f, Countdown(1), 0, 0},
    {"ThreeSeconds", 3.f, 9.f, Countdown(3), 1, 1},
    // A length that is no whole number of seconds ends on the step that would take it below 0.
    {"Fraction", 2.5f, 9.f, {"SetTime 2.5", "SetTime 1.5", "SetTime 0.5", "SetTime 0"}, 2, 0},
    {"Zero", 0.f, 9.f, {"SetTime 0", "SetTime 0"}, 0, 0},
    {"Negative", -3.f, 9.f, {"SetTime 0", "SetTime 0"}, 0, 0},
};

class FlowTimerComponentTest : public FBoardTest, public testing::WithParamInterface<FCountdownCase>
{
protected:
    void WriteContent() override
    {
        for (const FCountdownCase& Case : CountdownCases)
        {
            Content.Write(
                Format("Data/DA_Timer{}.json", Case.Name),
                std::string(R"({"Class": "/Script/Vantor.FlowTimerComponentData", "Properties": )") +
                    Format(R"({"TimerSeconds": {}, "TimerWarningTime": {}}})", Case.Seconds, Case.Warning));
            WriteFlowData(Format("DA_Flow{}", Case.Name),
                          {{"FlowTimerData", Format("/Game/Data/DA_Timer{}", Case.Name)},
                           {"GameOverData", "/Game/Data/DA_GameOver"}});
        }
    }

    int32 Played(const std::string& Name) const
    {
        const std::vector<std::string> All = Sounds();
        return static_cast<int32>(std::count(All.begin(), All.end(), Name));
    }
};
} // namespace

// The table of countdowns: what the widgets show second by second, the ticks of the warning time and the
// final tick, and the one end, after which the timer stands still. The end alone does not end the game.
TEST_P(FlowTimerComponentTest, CountsDownOnceASecondWithItsTicksAndEndsOnce)
{
    const FCountdownCase& Case = GetParam();
    AddRecordingWidget();
    StartFlow({"RGB"}, Format("/Game/Data/DA_Flow{}", Case.Name));
    ASSERT_NE(Flow().FlowTimerComponent, nullptr) << Log.Joined();
    FFlowTimerComponent& Timer = *Flow().FlowTimerComponent;
    int32 Ends = 0;
    const FDelegateHandle Listener = Timer.OnFlowTimerFinished.AddLambda([&Ends] { ++Ends; });
    const int32 Steps = static_cast<int32>(Case.Shown.size()) - 1;
    Step(Steps * 64 - 1);
    EXPECT_EQ(Ends, 0) << "one frame before the last step";
    Step(1 + 5 * 64);
    std::vector<std::string> Shown;
    std::copy_if(WidgetCalls.begin(), WidgetCalls.end(), std::back_inserter(Shown),
                 [](const std::string& Call) { return Call.starts_with("SetTime"); });
    EXPECT_EQ(Shown, Case.Shown);
    EXPECT_EQ(Played("TimerTickSound"), Case.Ticks);
    EXPECT_EQ(Played("TimerTickFinalSound"), Case.FinalTicks);
    EXPECT_EQ(Ends, 1);
    EXPECT_FALSE(Timer.IsRunning());
    EXPECT_EQ(Timer.RemainingTime, 0.f);
    EXPECT_FALSE(Flow().GameOverComponent->bGameOverPending) << "only the quest set or the board test end it";
    Timer.OnFlowTimerFinished.Remove(Listener);
}

INSTANTIATE_TEST_SUITE_P(Countdowns, FlowTimerComponentTest, testing::ValuesIn(CountdownCases),
                         [](const testing::TestParamInfo<FCountdownCase>& Info) { return Info.param.Name; });
