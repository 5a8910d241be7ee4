/*
 * Counts matched figures of one kind down from the number the data asks for. Start binds to the
 * match component and loads the count, each match lowers it, and reaching zero broadcasts
 * OnCompleted.
 */
#include "game/rules/QuestObjective_MatchNFigures.h"

#include "game/data/Figure.h"
#include "game/data/QuestObjectiveData.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/MatchComponent.h"

namespace
{
const UQuestObjectiveData_MatchNFigures* SettingsOf(const TWeakObjectPtr<UQuestObjectiveData>& Data)
{
    return Cast<UQuestObjectiveData_MatchNFigures>(Data.Get());
}
} // namespace

FQuestObjective_MatchNFigures::~FQuestObjective_MatchNFigures() = default;

void FQuestObjective_MatchNFigures::Start()
{
    const UQuestObjectiveData_MatchNFigures* Settings = SettingsOf(Data);
    const std::shared_ptr<FMatchComponent> Match = FComponentRegistry::Get().MatchComponent.lock();
    if (Settings == nullptr || Match == nullptr)
    {
        return;
    }
    MatchedHandle = Match->OnMatched.AddRaw(this, &FQuestObjective_MatchNFigures::OnFiguresMatched);
    Remaining = Settings->GetNum();
}

void FQuestObjective_MatchNFigures::OnFiguresMatched(const std::vector<AFigure*>& Figures, int32 /*Combo*/)
{
    const UQuestObjectiveData_MatchNFigures* Settings = SettingsOf(Data);
    // Remaining is 0 once the objective is complete, so later matches cannot announce it again.
    if (Remaining <= 0 || Settings == nullptr)
    {
        return;
    }
    for (const AFigure* Figure : Figures)
    {
        // With 5 asked for, a match of 3 leaves 2; a following match of 4 completes at its second
        // figure.
        if (Figure->GetData() == Settings->GetMatchData() && --Remaining == 0)
        {
            OnCompleted.Broadcast(this);
            return;
        }
    }
}

int32 FQuestObjective_MatchNFigures::GetProgress() const
{
    const int32 Target = GetTarget();
    // Before Start binds, Remaining is 0 too, which would otherwise read as full progress.
    return MatchedHandle.IsValid() && Target > 0 ? Target - Remaining : 0;
}

int32 FQuestObjective_MatchNFigures::GetTarget() const
{
    const UQuestObjectiveData_MatchNFigures* Settings = SettingsOf(Data);
    return Settings != nullptr ? Settings->GetNum() : 0;
}
