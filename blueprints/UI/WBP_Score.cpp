/*
 * Shows the score, the best score and three medal marks that light as the score reaches their
 * thresholds. CurrentScore and Thresholds are the state; the methods that change them call
 * Refresh, which redraws the score and all marks from both. The best score stands apart: it is
 * written straight to its text and is not compared with the current score.
 */
#include "blueprints/UI/WBP_Score.h"

#include "game/data/FlowData_Match.h"
#include "game/data/ScoreComponentData.h"
#include "game/services/SaveGameSubsystem.h"
#include "game/services/SaveKeys.h"
#include "game/services/VantorSaveGame.h"

IMPLEMENT_CLASS(UWBP_Score, "/Game/UI/WBP_Score.WBP_Score_C")
void UWBP_Score::DescribeClass(TClassBuilder<UWBP_Score>&) {}

namespace
{
// Gold, silver, bronze: the same index order as Thresholds, MedalMarks and MedalTexts.
const FLinearColor MedalColors[3] = {
    {1.f, 0.78f, 0.2f, 1.f}, {0.82f, 0.86f, 0.92f, 1.f}, {0.85f, 0.52f, 0.3f, 1.f}};
} // namespace

void UWBP_Score::BuildWidget()
{
    UCanvasPanel& Root = *GetRootWidget();
    const FAnchors TopLeft(0.f, 0.f);
    AddPanel(Root, At(TopLeft, {24.f, 24.f}, {400.f, 270.f}));
    AddText(Root, At(TopLeft, {52.f, 40.f}, {340.f, 36.f}), "SCORE", 26.f, ETextJustify::Left,
            {0.7f, 0.72f, 0.95f, 1.f});
    ScoreText = AddText(Root, At(TopLeft, {52.f, 78.f}, {340.f, 80.f}), "0", 68.f);
    AddText(Root, At(TopLeft, {52.f, 166.f}, {120.f, 36.f}), "BEST", 24.f, ETextJustify::Left,
            {0.7f, 0.72f, 0.95f, 1.f});
    BestText = AddText(Root, At(TopLeft, {140.f, 166.f}, {256.f, 36.f}), "0", 30.f, ETextJustify::Left,
                       {1.f, 0.9f, 0.55f, 1.f});
    for (int32 Medal = 0; Medal < 3; ++Medal)
    {
        // Bronze on the left, gold on the right: the marks light up from left to right.
        const float Left = 52.f + (2 - Medal) * 118.f;
        // Gold, index 0, starts at 52 + 2 * 118 = 288, and bronze, index 2, at 52.
        MedalMarks[Medal] = ConstructWidget<UImage>();
        MedalMarks[Medal]->SetBrushFromTexture(LoadUITexture("T_Disc"));
        Root.AddChild(MedalMarks[Medal], At(TopLeft, {Left, 230.f}, {34.f, 34.f}));
        MedalTexts[Medal] = AddText(Root, At(TopLeft, {Left + 42.f, 230.f}, {76.f, 34.f}), "", 22.f);
    }
    if (const UFlowData_Match* Match = GetMatchData(); Match != nullptr && Match->GetScoreData() != nullptr)
    {
        const UScoreComponentData* Data = Match->GetScoreData();
        // Redraws at once through Refresh, so the score text and all three marks must exist by
        // now.
        InitScoreTargetResults(Data->GetGoldScore(), Data->GetSilverScore(), Data->GetBronzeScore());
    }
    int32 Best = 0;
    // Without the service or a saved value the best score keeps its initial "0".
    if (const USaveGameSubsystem* Save = GetSaveGameSubsystem(this);
        Save != nullptr && Save->LoadInt(BestScoreSaveKey, Best))
    {
        SetScoreBestResult(Best);
    }
    // Needed when there is no score data: the marks are then dimmed and read "0".
    Refresh();
}

bool UWBP_Score::IsMedalLit(int32 Medal) const
{
    // A threshold of 0 counts as not set; without the first test, a score of 0 would light its
    // mark. Each medal is judged alone, so with thresholds of 40,000, 25,000 and 10,000 a score of
    // 30,000 lights silver and bronze.
    return Thresholds[Medal] > 0 && CurrentScore >= Thresholds[Medal];
}

void UWBP_Score::Refresh()
{
    ScoreText->SetText(FormatNumber(CurrentScore));
    for (int32 Medal = 0; Medal < 3; ++Medal)
    {
        FLinearColor Color = MedalColors[Medal];
        if (!IsMedalLit(Medal))
        {
            // An unlit mark keeps its hue at 35 percent brightness, so it still tells which medal
            // it stands for.
            Color = {Color.R * 0.35f, Color.G * 0.35f, Color.B * 0.35f, 0.8f};
        }
        MedalMarks[Medal]->SetColorAndOpacity(Color);
        // "40k" fits beside the mark where "40,000" would not.
        const int32 Threshold = Thresholds[Medal];
        // 40000 reads "40k" and 12500 reads "12,500"; 0 also divides by 1000 but is kept as "0"
        // rather than "0k".
        MedalTexts[Medal]->SetText(Threshold % 1000 == 0 && Threshold != 0
                                       ? std::to_string(Threshold / 1000) + "k"
                                       : FormatNumber(Threshold));
        MedalTexts[Medal]->SetColorAndOpacity(IsMedalLit(Medal) ? FLinearColor::White()
                                                                : FLinearColor(0.6f, 0.6f, 0.7f, 1.f));
    }
}

void UWBP_Score::InitScore(int32 Score)
{
    CurrentScore = Score;
    Refresh();
}

// Can come after play has begun: the marks are judged again at once against the current score.
void UWBP_Score::InitScoreTargetResults(int32 Gold, int32 Silver, int32 Bronze)
{
    Thresholds[0] = Gold;
    Thresholds[1] = Silver;
    Thresholds[2] = Bronze;
    Refresh();
}

// Score is the new total, not an amount to add; the other arguments are not used here.
void UWBP_Score::SetScore(int32 Score, int32, const FVector2D&, EScoreChangeContext)
{
    CurrentScore = Score;
    Refresh();
}

void UWBP_Score::SetScoreBestResult(int32 Score)
{
    BestText->SetText(FormatNumber(Score));
}
