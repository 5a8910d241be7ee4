/*
 * Shows the remaining match time it is given as minutes and seconds. BuildWidget takes the
 * starting time and the warning limit from the match data; after that each SetTime call redraws
 * the text and picks its colour, and no time is counted here.
 */
#include "blueprints/UI/WBP_Countdown.h"

#include "game/data/FlowData_Match.h"
#include "game/data/FlowTimerComponentData.h"

#include <cmath>

IMPLEMENT_CLASS(UWBP_Countdown, "/Game/UI/WBP_Countdown.WBP_Countdown_C")
void UWBP_Countdown::DescribeClass(TClassBuilder<UWBP_Countdown>&) {}

void UWBP_Countdown::BuildWidget()
{
    UCanvasPanel& Root = *GetRootWidget();
    const FAnchors TopRight(1.f, 0.f);
    AddPanel(Root, At(TopRight, {-24.f, 124.f}, {400.f, 160.f}, {1.f, 0.f}));
    AddText(Root, At(TopRight, {-372.f, 140.f}, {340.f, 36.f}), "TIME", 26.f, ETextJustify::Left,
            {0.7f, 0.72f, 0.95f, 1.f});
    TimeText = AddText(Root, At(TopRight, {-372.f, 180.f}, {340.f, 80.f}), "", 64.f);
    float Seconds = 0.f;
    if (const UFlowData_Match* Match = GetMatchData();
        Match != nullptr && Match->GetFlowTimerData() != nullptr)
    {
        Seconds = Match->GetFlowTimerData()->GetTimerSeconds();
        WarningTime = Match->GetFlowTimerData()->GetTimerWarningTime();
    }
    // Comes after WarningTime is read, since the colour depends on it. Without timer data this
    // shows "0:00".
    SetTime(Seconds);
}

void UWBP_Countdown::SetTime(float NewTime)
{
    // A started second counts as left; nothing below zero, and nothing that is not a number.
    const int64 Seconds = std::isfinite(NewTime) && NewTime > 0.f
                              ? static_cast<int64>(std::ceil(std::fmin(NewTime, 359999.f)))
                              : 0;
    // 64.2 rounds up to 65 and reads "1:05"; the cap of 359999 reads "5999:59".
    const int64 Rest = Seconds % 60;
    TimeText->SetText(std::to_string(Seconds / 60) + (Rest < 10 ? ":0" : ":") + std::to_string(Rest));
    // With a warning time of 10, 10.4 counts as 11 and stays white, 10 turns red, and 0 is white
    // again.
    TimeText->SetColorAndOpacity(Seconds > 0 && Seconds <= WarningTime ? FLinearColor(1.f, 0.35f, 0.3f, 1.f)
                                                                       : FLinearColor::White());
}
