/*
 * Turns matches, explosions and boosters into points and passes them to AddScore, which updates
 * the score, saves a new best and tells the widgets. Start comes first: it loads the best score
 * that AddScore compares against and binds OnMatch to the match component. Explosion and booster
 * points come in through their own methods, with rates from the score data. Without that data
 * these sources give nothing and there is no medal.
 */
#include "game/rules/ScoreComponent.h"

#include "game/board/ScreenSpace.h"
#include "game/data/Figure.h"
#include "game/data/MatchComponentData.h"
#include "game/data/ScoreComponentData.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/MatchComponent.h"
#include "game/services/SaveGameSubsystem.h"
#include "game/services/SaveKeys.h"
#include "game/services/ScoreComponentUI.h"
#include "game/services/UISubsystem.h"
#include "game/services/VantorSaveGame.h"
#include "world/Actor.h"

#include <algorithm>
#include <limits>

namespace
{
// Points are worked out in 64 bits: content may ask for more than a 32-bit score holds, and the score
// stops at its largest value rather than wrapping round to a negative one.
int32 Saturate(int64 Value)
{
    // For example, 3,000,000,000 becomes 2,147,483,647, while 500 passes through unchanged.
    return static_cast<int32>(
        std::clamp<int64>(Value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

// Where the points are shown: the figure on screen, or the corner when it cannot be projected.
FVector2D ScreenPositionOf(const AFigure* Figure)
{
    return GetActorScreenPosition(Figure, FVector2D(0.f, 0.f));
}
} // namespace

FScoreComponent::FScoreComponent(UScoreComponentData* InData, AActor* InOwner) : Data(InData), Owner(InOwner)
{
}

FScoreComponent::~FScoreComponent() = default;

void FScoreComponent::Start()
{
    // Loaded before anything can score: AddScore saves as soon as the score reaches BestScore, so
    // starting from 0 would let a low score replace the saved best.
    if (const USaveGameSubsystem* Save = GetSaveGameSubsystem(Owner.Get()))
    {
        Save->LoadInt(BestScoreSaveKey, BestScore);
    }
    // Without a match component Start ends here, with no listener bound and no first values shown.
    const std::shared_ptr<FMatchComponent> Match = FComponentRegistry::Get().MatchComponent.lock();
    if (Match == nullptr)
    {
        return;
    }
    MatchedHandle = Match->OnMatched.AddRaw(this, &FScoreComponent::OnMatch);
    const UScoreComponentData* Settings = Data.Get();
    for (UUserWidget* Widget : UUISubsystem::GetWidgets<UScoreComponentUI>(Owner.Get()))
    {
        UScoreComponentUI::Execute_InitScore(Widget, CurrentScore);
        if (Settings != nullptr)
        {
            UScoreComponentUI::Execute_InitScoreTargetResults(
                Widget, Settings->GetGoldScore(), Settings->GetSilverScore(), Settings->GetBronzeScore());
        }
        UScoreComponentUI::Execute_SetScoreBestResult(Widget, BestScore);
    }
}

void FScoreComponent::OnMatch(const std::vector<AFigure*>& Figures, int32 Combo)
{
    const UScoreComponentData* Settings = Data.Get();
    const std::shared_ptr<FMatchComponent> Match = FComponentRegistry::Get().MatchComponent.lock();
    const UMatchComponentData* MatchSettings = Match != nullptr ? Match->Data.Get() : nullptr;
    // Figures must not be empty, because its first figure gives the position below.
    if (Settings == nullptr || MatchSettings == nullptr || Figures.empty())
    {
        return;
    }
    const int64 Count = static_cast<int64>(Figures.size());
    // The better rate needs strictly more figures than the match value: with a value of 3, three
    // figures earn the standard rate and four the better one.
    const int64 Base = Count > MatchSettings->GetMatchValue() ? Settings->GetScoreForBetterMatch()
                                                              : Settings->GetScoreForStandartMatch();
    // Each figure's points stop at the int32 range first, so that the product cannot leave 64 bits.
    const int32 PerFigure = Saturate(Base + static_cast<int64>(Combo) * Settings->GetScoreForComboMatch());
    // With a rate of 20, a combo rate of 5 and Combo 2, each figure earns 20 + 2 * 5 = 30, so four
    // figures earn 120. Combo 0 adds nothing and is reported as Default.
    AddScore(Saturate(Count * PerFigure),
             Combo > 0 ? EScoreChangeContext::Combo : EScoreChangeContext::Default,
             ScreenPositionOf(Figures.front()));
}

void FScoreComponent::AddScore(int32 Points, EScoreChangeContext Context,
                               std::optional<FVector2D> ScreenPosition)
{
    // Negative points are dropped as well as 0, so the score never goes down here.
    if (Points < 1)
    {
        return;
    }
    // The sum is made in 64 bits, since two int32 values can overflow before Saturate sees them.
    CurrentScore = Saturate(static_cast<int64>(CurrentScore) + Points);
    // Equalling the best counts too: with a best of 500, going from 450 to 500 saves and shows it
    // again.
    const bool bNewBest = CurrentScore >= BestScore;
    if (bNewBest)
    {
        BestScore = CurrentScore;
        if (USaveGameSubsystem* Save = GetSaveGameSubsystem(Owner.Get()))
        {
            Save->SaveInt(BestScoreSaveKey, BestScore);
        }
    }
    const FVector2D Position = ScreenPosition.value_or(FVector2D(0.f, 0.f));
    UUISubsystem::GetWidgets<UScoreComponentUI>(Owner.Get(), Widgets);
    for (UUserWidget* Widget : Widgets)
    {
        // Points is the amount asked for, even when the score stopped at its limit and rose by
        // less.
        UScoreComponentUI::Execute_SetScore(Widget, CurrentScore, Points, Position, Context);
        if (bNewBest)
        {
            UScoreComponentUI::Execute_SetScoreBestResult(Widget, BestScore);
        }
    }
}

void FScoreComponent::AddExplosionScore(AFigure* Figure, const std::vector<AFigure*>& Figures)
{
    if (const UScoreComponentData* Settings = Data.Get())
    {
        // An empty group gives 0 points, which AddScore drops, so no check is needed here.
        AddScore(Saturate(static_cast<int64>(Figures.size()) * Settings->GetScoreForExplosion()),
                 EScoreChangeContext::Explosion, ScreenPositionOf(Figure));
    }
}

void FScoreComponent::AddFullExplosionScore(AFigure* Figure, const std::vector<AFigure*>& Figures)
{
    if (const UScoreComponentData* Settings = Data.Get())
    {
        AddScore(Saturate(static_cast<int64>(Figures.size()) * Settings->GetScoreForAllExplosion()),
                 EScoreChangeContext::FullExplosion, ScreenPositionOf(Figure));
    }
}

void FScoreComponent::AddBoosterScore(const std::vector<AFigure*>& Figures)
{
    // Unlike the explosions, the position comes from the list itself, so an empty one must be
    // refused before front().
    if (const UScoreComponentData* Settings = Data.Get(); Settings != nullptr && !Figures.empty())
    {
        AddScore(Saturate(static_cast<int64>(Figures.size()) * Settings->GetScoreForBooster()),
                 EScoreChangeContext::Booster, ScreenPositionOf(Figures.front()));
    }
}

int32 FScoreComponent::GetScoreResult() const
{
    const UScoreComponentData* Settings = Data.Get();
    if (Settings == nullptr)
    {
        return 0;
    }
    // Tested from the highest medal down, so the first threshold reached wins: with 3000, 2000 and
    // 1000, a score of 2500 gives 2 and 999 gives 0.
    if (CurrentScore >= Settings->GetGoldScore())
    {
        return 1;
    }
    if (CurrentScore >= Settings->GetSilverScore())
    {
        return 2;
    }
    return CurrentScore >= Settings->GetBronzeScore() ? 3 : 0;
}
