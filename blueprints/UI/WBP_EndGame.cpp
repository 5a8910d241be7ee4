/*
 * Builds the result screen once, collapsed, and fills it in when FinishGame brings the medal
 * number and the score. The medal number picks a row of MedalLooks, which gives the title and the
 * colour shared by title and disc. The two buttons pass their requests to the engine loop and
 * leave the screen itself as it is.
 */
#include "blueprints/UI/WBP_EndGame.h"

#include "world/EngineLoopRequests.h"

IMPLEMENT_CLASS(UWBP_EndGame, "/Game/UI/WBP_EndGame.WBP_EndGame_C")
void UWBP_EndGame::DescribeClass(TClassBuilder<UWBP_EndGame>&) {}

namespace
{
// One row of the result table; Color tints both the title and the disc.
struct FMedalLook
{
    const char* Title;
    FLinearColor Color;
};

// By the medal number the rule sends: 0 none, 1 gold, 2 silver, 3 bronze.
// Without a medal the title reads plainly and no disc stands empty under it.
const FMedalLook MedalLooks[4] = {{"Time's up!", {1.f, 1.f, 1.f, 1.f}},
                                  {"Gold medal!", {1.f, 0.78f, 0.2f, 1.f}},
                                  {"Silver medal!", {0.82f, 0.86f, 0.92f, 1.f}},
                                  {"Bronze medal!", {0.85f, 0.52f, 0.3f, 1.f}}};
} // namespace

void UWBP_EndGame::BuildWidget()
{
    UCanvasPanel& Root = *GetRootWidget();
    // Added first, so that the panel, texts and buttons lie above the dimming layer.
    AddBackdrop(Root);
    const FAnchors Centre(0.5f, 0.5f);
    AddPanel(Root, At(Centre, {0.f, 0.f}, {760.f, 560.f}, {0.5f, 0.5f}), {0.09f, 0.07f, 0.22f, 0.92f});
    Title =
        AddText(Root, At(Centre, {0.f, -200.f}, {700.f, 80.f}, {0.5f, 0.5f}), "", 64.f, ETextJustify::Center);
    Medal = ConstructWidget<UImage>();
    Medal->SetBrushFromTexture(LoadUITexture("T_Disc"));
    Root.AddChild(Medal, At(Centre, {0.f, -70.f}, {120.f, 120.f}, {0.5f, 0.5f}));
    Score =
        AddText(Root, At(Centre, {0.f, 50.f}, {700.f, 70.f}, {0.5f, 0.5f}), "", 44.f, ETextJustify::Center);
    PlayAgain = AddButton(Root, At(Centre, {-170.f, 180.f}, {300.f, 96.f}, {0.5f, 0.5f}), "Play again",
                          {0.25f, 0.62f, 0.35f, 0.95f});
    Quit = AddButton(Root, At(Centre, {170.f, 180.f}, {300.f, 96.f}, {0.5f, 0.5f}), "Quit",
                     {0.62f, 0.24f, 0.3f, 0.95f});
    // The loop is looked up at each click, and a click without one does nothing.
    PlayAgain->OnClicked.AddWeakLambda(this,
                                       [this]
                                       {
                                           if (IEngineLoopRequests* Loop = GetEngineLoop())
                                           {
                                               Loop->RequestReloadLevel();
                                           }
                                       });
    Quit->OnClicked.AddWeakLambda(this,
                                  [this]
                                  {
                                      if (IEngineLoopRequests* Loop = GetEngineLoop())
                                      {
                                          Loop->RequestQuit();
                                      }
                                  });
    // Collapsed, the screen and its backdrop neither show nor take the pointer during the match.
    SetVisibility(ESlateVisibility::Collapsed);
}

void UWBP_EndGame::FinishGame(int32 ScoreResult, int32 CurrentScore)
{
    // A medal number the screen does not know is shown as no medal.
    const FMedalLook& Look = MedalLooks[ScoreResult >= 0 && ScoreResult <= 3 ? ScoreResult : 0];
    Title->SetText(Look.Title);
    Title->SetColorAndOpacity(Look.Color);
    Medal->SetColorAndOpacity(Look.Color);
    // Tests the chosen row rather than ScoreResult, so a number such as 7, which fell back to row
    // 0, hides the disc too. The other rows show it again, whatever an earlier call left.
    Medal->SetVisibility(&Look == &MedalLooks[0] ? ESlateVisibility::Collapsed
                                                 : ESlateVisibility::HitTestInvisible);
    Score->SetText("Score " + FormatNumber(CurrentScore));
    // The screen's own area lets the pointer through, while its buttons and backdrop can still
    // receive it.
    SetVisibility(ESlateVisibility::SelfHitTestInvisible);
}
