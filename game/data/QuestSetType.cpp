/*
 * Registers the ways quests can follow each other: an abstract base, a single quest and a
 * sequence.
 */
#include "game/data/QuestSetType.h"

#include "game/data/QuestData.h"

IMPLEMENT_CLASS_FLAGS(UQuestSetType, "/Script/Vantor.QuestSetType", CLASS_Abstract)
void UQuestSetType::DescribeClass(TClassBuilder<UQuestSetType>&) {}

IMPLEMENT_CLASS(UQuestSetType_Single, "/Script/Vantor.QuestSetType_Single")
void UQuestSetType_Single::DescribeClass(TClassBuilder<UQuestSetType_Single>& Class)
{
    Class.Property<&UQuestSetType_Single::Quest>("Quest", CPF_Edit);
}

IMPLEMENT_CLASS(UQuestSetType_Sequence, "/Script/Vantor.QuestSetType_Sequence")
void UQuestSetType_Sequence::DescribeClass(TClassBuilder<UQuestSetType_Sequence>& Class)
{
    // The array order is the play order, so reordering the entries in content changes the level.
    Class.Property<&UQuestSetType_Sequence::Quests>("Quests", CPF_Edit);
}
