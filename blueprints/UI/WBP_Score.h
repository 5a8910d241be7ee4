#pragma once

#include "blueprints/UI/VantorWidget.h"
#include "game/services/ScoreComponentUI.h"

// Top left: the score, the best score and the three medal marks, each lit once the score reaches its
// threshold.
class UWBP_Score : public UVantorWidget, public IScoreComponentUI
{
    DECLARE_CLASS(UWBP_Score, UVantorWidget)
public:
    void InitScore(int32 Score) override;
    void InitScoreTargetResults(int32 Gold, int32 Silver, int32 Bronze) override;
    void SetScore(int32 Score, int32 Delta, const FVector2D& ScreenPosition,
                  EScoreChangeContext Context) override;
    void SetScoreBestResult(int32 Score) override;

    const std::string& GetScoreText() const { return ScoreText->GetText(); }
    const std::string& GetBestText() const { return BestText->GetText(); }
    // Gold, silver and bronze, in that order.
    int32 GetThreshold(int32 Medal) const { return Thresholds[Medal]; }
    bool IsMedalLit(int32 Medal) const;

protected:
    void BuildWidget() override;

private:
    void Refresh();

    UTextBlock* ScoreText = nullptr;
    UTextBlock* BestText = nullptr;
    UImage* MedalMarks[3] = {};
    UTextBlock* MedalTexts[3] = {};
    int32 Thresholds[3] = {};
    int32 CurrentScore = 0;
};
