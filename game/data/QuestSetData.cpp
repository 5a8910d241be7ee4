/*
 * Registers the quest set as an instanced property: the object is made inside this asset, not
 * referenced from elsewhere.
 */
#include "game/data/QuestSetData.h"

#include "game/data/QuestSetType.h"

IMPLEMENT_CLASS(UQuestSetData, "/Script/Vantor.QuestSetData")
void UQuestSetData::DescribeClass(TClassBuilder<UQuestSetData>& Class)
{
    Class.Property<&UQuestSetData::QuestSet>("QuestSet", CPF_Edit | CPF_Instanced);
}
