#pragma once

#include "blueprints/UI/VantorWidget.h"
#include "game/services/EndGameUI.h"

// The end of the match: the medal won and the final score over the dimmed board, with "play again"
// (the level starts anew) and "quit". Hidden until the game-over rule sends the result.
class UWBP_EndGame : public UVantorWidget, public IEndGameUI
{
    DECLARE_CLASS(UWBP_EndGame, UVantorWidget)
public:
    void FinishGame(int32 ScoreResult, int32 CurrentScore) override;

    const std::string& GetTitleText() const { return Title->GetText(); }
    const std::string& GetScoreText() const { return Score->GetText(); }
    UButton* GetPlayAgainButton() const { return PlayAgain; }
    UButton* GetQuitButton() const { return Quit; }

protected:
    void BuildWidget() override;

private:
    UTextBlock* Title = nullptr;
    UTextBlock* Score = nullptr;
    UImage* Medal = nullptr;
    UButton* PlayAgain = nullptr;
    UButton* Quit = nullptr;
};
