/*
 * Registers the pause time at the end of a match as an editable property.
 */
#include "game/data/GameOverComponentData.h"

IMPLEMENT_CLASS(UGameOverComponentData, "/Script/Vantor.GameOverComponentData")
void UGameOverComponentData::DescribeClass(TClassBuilder<UGameOverComponentData>& Class)
{
    Class.Property<&UGameOverComponentData::GameOverPauseTime>("GameOverPauseTime", CPF_Edit);
}
