/*
 * Registers the objective kinds: an abstract base, one that asks for a number of figures, and one
 * that waits for the countdown.
 */
#include "game/data/QuestObjectiveData.h"

#include "game/data/FigureData.h"

IMPLEMENT_CLASS_FLAGS(UQuestObjectiveData, "/Script/Vantor.QuestObjectiveData", CLASS_Abstract)
void UQuestObjectiveData::DescribeClass(TClassBuilder<UQuestObjectiveData>&) {}

IMPLEMENT_CLASS(UQuestObjectiveData_MatchNFigures, "/Script/Vantor.QuestObjectiveData_MatchNFigures")
void UQuestObjectiveData_MatchNFigures::DescribeClass(TClassBuilder<UQuestObjectiveData_MatchNFigures>& Class)
{
    Class.Property<&UQuestObjectiveData_MatchNFigures::MatchData>("MatchData", CPF_Edit);
    Class.Property<&UQuestObjectiveData_MatchNFigures::Num>("Num", CPF_Edit);
}

// There is nothing to set: the class itself is the condition, and the quest set check recognises
// it with IsA.
IMPLEMENT_CLASS(UQuestObjectiveData_TimerFinished, "/Script/Vantor.QuestObjectiveData_TimerFinished")
void UQuestObjectiveData_TimerFinished::DescribeClass(TClassBuilder<UQuestObjectiveData_TimerFinished>&) {}
