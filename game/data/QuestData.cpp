/*
 * Registers a quest's objectives as references to other assets, not as inline objects.
 */
#include "game/data/QuestData.h"

#include "game/data/QuestObjectiveData.h"

IMPLEMENT_CLASS(UQuestData, "/Script/Vantor.QuestData")
void UQuestData::DescribeClass(TClassBuilder<UQuestData>& Class)
{
    Class.Property<&UQuestData::Objectives>("Objectives", CPF_Edit);
}
