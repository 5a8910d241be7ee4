#pragma once

#include "blueprints/UI/VantorWidget.h"
#include "game/services/FlowTimerComponentUI.h"

// Right column: the time left of the match as minutes and seconds, red in its last seconds.
class UWBP_Countdown : public UVantorWidget, public IFlowTimerComponentUI
{
    DECLARE_CLASS(UWBP_Countdown, UVantorWidget)
public:
    void SetTime(float NewTime) override;

    const std::string& GetTimeText() const { return TimeText->GetText(); }

protected:
    void BuildWidget() override;

private:
    UTextBlock* TimeText = nullptr;
    float WarningTime = 0.f;
};
