/*
 * Looks through a level's quest set for content that would keep it from completing, and logs a
 * warning for each finding. The set is first flattened to a list of quests, whichever kind it is.
 * Each quest is then checked as a whole, and its match objectives one by one against the level's
 * figure set. Nothing is changed or returned, so the checks are independent and one asset can draw
 * several warnings.
 */
#include "game/data/QuestSetCheck.h"

#include "core/Log.h"
#include "game/data/FigureData.h"
#include "game/data/FigureSetData.h"
#include "game/data/QuestData.h"
#include "game/data/QuestObjectiveData.h"
#include "game/data/QuestSetData.h"
#include "game/data/QuestSetType.h"

#include <algorithm>
#include <vector>

namespace
{
// Gives the quests in play order with unset entries left out, so callers may dereference each
// pointer. An unset quest set, or one of another kind, gives an empty list.
std::vector<const UQuestData*> QuestsOf(const UQuestSetType* QuestSet)
{
    std::vector<const UQuestData*> Quests;
    if (const auto* Single = Cast<UQuestSetType_Single>(QuestSet); Single != nullptr && Single->GetQuest())
    {
        Quests.push_back(Single->GetQuest());
    }
    if (const auto* Sequence = Cast<UQuestSetType_Sequence>(QuestSet))
    {
        std::copy_if(Sequence->GetQuests().begin(), Sequence->GetQuests().end(), std::back_inserter(Quests),
                     [](const UQuestData* Quest) { return Quest != nullptr; });
    }
    return Quests;
}

// An unset kind or a missing figure set counts as not contained, so both lead to the warning in
// CheckMatchObjective.
bool IsInFigureSet(const UFigureData* Kind, const UFigureSetData* FigureSet)
{
    // The figure container holds non-const pointers, so the lookup needs the cast; the figure
    // itself is not modified.
    return Kind != nullptr && FigureSet != nullptr &&
           FigureSet->GetFigures().Contains(const_cast<UFigureData*>(Kind));
}

// The three tests do not exclude each other: an objective with no kind and Num 0 beside a timer
// objective logs three warnings.
void CheckMatchObjective(const UQuestObjectiveData_MatchNFigures& Objective, const UFigureSetData* FigureSet,
                         bool bBesideTimer)
{
    const std::string Name = Objective.GetPathName();
    if (!IsInFigureSet(Objective.GetMatchData(), FigureSet))
    {
        LogWarning("Vantor", "quest objective {} asks for {}, which is not in the level's figure set {}",
                   Name,
                   Objective.GetMatchData() != nullptr ? Objective.GetMatchData()->GetPathName() : "no kind",
                   FigureSet != nullptr ? FigureSet->GetPathName() : "(none)");
    }
    if (Objective.GetNum() <= 0)
    {
        LogWarning("Vantor", "quest objective {} asks for {} figures: it never completes", Name,
                   Objective.GetNum());
    }
    // A quest needs all its objectives, so the countdown's end alone does not complete one that
    // also asks for a match.
    if (bBesideTimer)
    {
        LogWarning(
            "Vantor",
            "quest objective {} shares its quest with the countdown's end: a player who misses the match "
            "never ends the level",
            Name);
    }
}

void CheckQuest(const UQuestData& Quest, bool bFirst, const UFigureSetData* FigureSet)
{
    const std::vector<UQuestObjectiveData*>& Objectives = Quest.GetObjectives();
    if (Objectives.empty())
    {
        LogWarning("Vantor", "quest {} has no objectives: it never completes", Quest.GetPathName());
    }
    // Found before the loop, because a match objective needs to know about a timer objective that
    // may come after it in the array.
    const bool bHasTimer =
        std::any_of(Objectives.begin(), Objectives.end(),
                    [](const UQuestObjectiveData* Objective)
                    { return Objective != nullptr && Objective->IsA<UQuestObjectiveData_TimerFinished>(); });
    // The first quest is exempt, as no earlier quest delays its start.
    if (bHasTimer && !bFirst)
    {
        LogWarning("Vantor",
                   "quest {} waits for the countdown's end, but it starts only when the quest before it "
                   "completes, and an end that came earlier does not count",
                   Quest.GetPathName());
    }
    for (const UQuestObjectiveData* Objective : Objectives)
    {
        // An unset entry fails the cast and ends in the else branch, where the null test must come
        // before IsA.
        if (const auto* Match = Cast<UQuestObjectiveData_MatchNFigures>(Objective))
        {
            CheckMatchObjective(*Match, FigureSet, bHasTimer);
        }
        else if (Objective == nullptr || !Objective->IsA<UQuestObjectiveData_TimerFinished>())
        {
            LogWarning("Vantor", "quest {} has an objective of no known kind: it never completes",
                       Quest.GetPathName());
        }
    }
}
} // namespace

void WarnAboutQuestSetThatCannotComplete(const UQuestSetData& QuestSet, const UFigureSetData* FigureSet)
{
    const std::vector<const UQuestData*> Quests = QuestsOf(QuestSet.GetQuestSet());
    if (Quests.empty())
    {
        LogWarning("Vantor", "quest set {} holds no quest: the level ends only when no figure can match",
                   QuestSet.GetPathName());
    }
    // Index 0 is the first quest that is set: a sequence of null, A, B arrives here as A, B, and A
    // counts as first.
    for (size_t Index = 0; Index < Quests.size(); ++Index)
    {
        CheckQuest(*Quests[Index], Index == 0, FigureSet);
    }
}
