/*
 * Takes the level from a pending end to the end screen in three stages: SetGameOverPending raises
 * a flag and announces it, TriggerGameOver starts a short pause, and OnGameOverPauseElapsed pauses
 * the game, plays the sounds and fills the widgets. Two flags make the first two stages happen
 * once, however often they are called. IsNoMoveLeft stands apart from them: it only reads the
 * board and leaves the decision to its caller.
 */
#include "game/rules/GameOverComponent.h"

#include "game/board/FigureGrid.h"
#include "game/data/Figure.h"
#include "game/data/FigureBehaviorData.h"
#include "game/data/FigureData.h"
#include "game/data/GameOverComponentData.h"
#include "game/data/MatchComponentData.h"
#include "game/data/SoundThemeData.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/MatchComponent.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/rules/ThemeSound.h"
#include "game/services/EndGameUI.h"
#include "game/services/UISubsystem.h"
#include "world/Actor.h"
#include "world/GameplayStatics.h"

namespace
{
// Ordered by medal, first place at index 0; EndGame indexes it with the medal minus one.
const FThemeSound PlaceSounds[] = {&USoundThemeData::GetVictory_FirstPlace,
                                   &USoundThemeData::GetVictory_SecondPlace,
                                   &USoundThemeData::GetVictory_ThirdPlace};
} // namespace

FGameOverComponent::FGameOverComponent(UGameOverComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FGameOverComponent::~FGameOverComponent() = default;

void FGameOverComponent::Init()
{
    // Siblings are kept weakly, and a rule that the level lacks simply fails to lock later. The
    // methods below handle that case one by one.
    const FComponentRegistry& Registry = FComponentRegistry::Get();
    ScoreComponent = Registry.ScoreComponent;
    FallingComponent = Registry.FallingComponent;
    SwapComponent = Registry.SwapComponent;
    MatchComponent = Registry.MatchComponent;
}

void FGameOverComponent::SetGameOverPending()
{
    if (bGameOverPending)
    {
        return;
    }
    // Set before the broadcast, so a listener that calls back into this method returns at once
    // instead of announcing the end again.
    bGameOverPending = true;
    OnGameOver.Broadcast();
}

// Looks for one reason to play on and returns false at the first it finds; true is left for a
// board where no figure gave one. With the falling rule or the data missing the answer is false,
// so such a level does not end this way.
bool FGameOverComponent::IsNoMoveLeft() const
{
    const std::shared_ptr<FFigureGrid> Figures = FigureGrid.lock();
    const std::shared_ptr<FFallingComponent> Falling = FallingComponent.lock();
    // An empty board is no end: a full explosion clears it in the frame before the refill.
    if (Figures == nullptr || !Data.IsValid() || Falling == nullptr || !Falling->FallingFigures.IsEmpty() ||
        Figures->Figures.IsEmpty())
    {
        return false;
    }
    const std::shared_ptr<FSwapComponent> Swap = SwapComponent.lock();
    const std::shared_ptr<FMatchComponent> Match = MatchComponent.lock();
    const UMatchComponentData* MatchSettings = Match != nullptr ? Match->Data.Get() : nullptr;
    for (const auto& [Figure, Cell] : Figures->Figures)
    {
        const UFigureData* FigureData = Figure->GetData();
        const UFigureBehaviorData* Behavior = FigureData != nullptr ? FigureData->GetBehavior() : nullptr;
        // A figure without behavior can neither match nor be swapped into a match, so it does not
        // keep the level going.
        if (Behavior == nullptr)
        {
            continue;
        }
        // One such figure is enough, whether or not a swap would bring it into a match now.
        // Possible moves are therefore only asked for figures with another match event.
        if (Behavior->GetMatchEvent() == EMatchBehaviorEvent::Match)
        {
            return false;
        }
        // Without the swap rule or the match settings no move can be counted, and the figure is
        // passed over.
        if (Swap != nullptr && MatchSettings != nullptr &&
            Swap->HasPossibleMove(Figure, MatchSettings->GetMatchValue()))
        {
            return false;
        }
    }
    return true;
}

void FGameOverComponent::TriggerGameOver()
{
    if (bGameOverTriggered)
    {
        return;
    }
    // The ticker calls this on every idle frame while the end is pending; without the flag each
    // call would set the pause timer anew and put the end off.
    bGameOverTriggered = true;
    // Without its data the end keeps the class's own pause.
    const auto* Settings = Data.IsValid() ? Data.Get()
                                          : static_cast<const UGameOverComponentData*>(
                                                UGameOverComponentData::StaticClass()->GetDefaultObject());
    const float PauseTime = Settings != nullptr ? Settings->GetGameOverPauseTime() : 0.f;
    // The world's timers take no time at or below 0 (they clear instead), and an end that never came
    // would leave the level running without input.
    if (PauseTime <= 0.f)
    {
        OnGameOverPauseElapsed();
        return;
    }
    // Runs once, not repeating: the end screen is filled a single time.
    PauseTimerHandle.Set(Owner.Get(), PauseTime, false, [this] { OnGameOverPauseElapsed(); });
}

void FGameOverComponent::OnGameOverPauseElapsed()
{
    AActor* Game = Owner.Get();
    UGameplayStatics::SetGamePaused(Game, true);
    EndGame();
    const std::shared_ptr<FScoreComponent> Score = ScoreComponent.lock();
    // A level without a score rule still ends, showing medal 0 and score 0.
    const int32 Medal = Score != nullptr ? Score->GetScoreResult() : 0;
    const int32 FinalScore = Score != nullptr ? Score->CurrentScore : 0;
    for (UUserWidget* Widget : UUISubsystem::GetWidgets<UEndGameUI>(Game))
    {
        UEndGameUI::Execute_FinishGame(Widget, Medal, FinalScore);
    }
}

void FGameOverComponent::EndGame()
{
    const std::shared_ptr<FScoreComponent> Score = ScoreComponent.lock();
    // Without a score there is no result to announce, so neither victory nor defeat is heard.
    if (Score == nullptr)
    {
        return;
    }
    const int32 Medal = Score->GetScoreResult();
    // The range also keeps the array index valid: medal 2 plays the victory sound and
    // PlaceSounds[1], the second place. A medal outside 1 to 3, such as 0, falls through to the
    // defeat sound.
    if (Medal >= 1 && Medal <= 3)
    {
        // Both start together: the fanfare and the place are one sound to the player.
        PlayThemeSound(Owner.Get(), &USoundThemeData::GetVictorySound);
        PlayThemeSound(Owner.Get(), PlaceSounds[Medal - 1]);
        return;
    }
    PlayThemeSound(Owner.Get(), &USoundThemeData::GetDefeatSound);
}
