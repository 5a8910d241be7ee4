/*
 * Turns a quest's data into live objectives when the quest starts, and reports the quest complete
 * once all of them have reported. The kind of each data object decides which objective is made.
 * Their reports come back through OnObjectiveCompleted, which marks the matching entry and then
 * checks the whole list.
 */
#include "game/rules/QuestListener.h"

#include "game/data/QuestData.h"
#include "game/data/QuestObjectiveData.h"
#include "game/rules/QuestObjective_MatchNFigures.h"
#include "game/rules/QuestObjective_TimerFinished.h"
#include "world/Actor.h"

#include <algorithm>

namespace
{
std::unique_ptr<FQuestObjective> MakeObjective(UQuestObjectiveData* Data, AActor* Owner)
{
    if (auto* Timer = Cast<UQuestObjectiveData_TimerFinished>(Data))
    {
        return std::make_unique<FQuestObjective_TimerFinished>(Timer, Owner);
    }
    if (auto* Match = Cast<UQuestObjectiveData_MatchNFigures>(Data))
    {
        return std::make_unique<FQuestObjective_MatchNFigures>(Match, Owner);
    }
    return nullptr;
}
} // namespace

FQuestListener::FQuestListener(UQuestData* InQuest, AActor* InOwner) : Quest(InQuest), Owner(InOwner) {}

FQuestListener::~FQuestListener() = default;

void FQuestListener::StartQuest()
{
    const UQuestData* Data = Quest.Get();
    if (Data == nullptr)
    {
        return;
    }
    bStarted = true;
    Objectives.reserve(Data->GetObjectives().size());
    for (UQuestObjectiveData* ObjectiveData : Data->GetObjectives())
    {
        Objectives.emplace_back().Objective = MakeObjective(ObjectiveData, Owner.Get());
    }
    // A second loop, because an objective that completes within its own Start must be checked
    // against the full list; against a half-filled one, the first of two could complete the quest
    // alone.
    for (FQuestObjectiveEntry& Entry : Objectives)
    {
        if (Entry.Objective != nullptr)
        {
            Entry.CompletedHandle =
                Entry.Objective->OnCompleted.AddRaw(this, &FQuestListener::OnObjectiveCompleted);
            Entry.Objective->Start();
        }
    }
}

void FQuestListener::OnObjectiveCompleted(FQuestObjective* Objective)
{
    const auto Found = std::find_if(Objectives.begin(), Objectives.end(),
                                    [Objective](const FQuestObjectiveEntry& Entry)
                                    { return Entry.Objective.get() == Objective; });
    // A repeated report stops here, so it cannot broadcast the quest's completion again.
    if (Found == Objectives.end() || Found->bCompleted)
    {
        return;
    }
    Found->bCompleted = true;
    if (std::all_of(Objectives.begin(), Objectives.end(),
                    [](const FQuestObjectiveEntry& Entry) { return Entry.bCompleted; }))
    {
        // Set before the broadcast, so that handlers already find the quest marked complete.
        bCompleted = true;
        OnCompleted.Broadcast(this);
    }
}
