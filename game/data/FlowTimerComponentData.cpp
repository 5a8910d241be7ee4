/*
 * Registers the length of the countdown and its warning time, both editable in content.
 */
#include "game/data/FlowTimerComponentData.h"

IMPLEMENT_CLASS(UFlowTimerComponentData, "/Script/Vantor.FlowTimerComponentData")
void UFlowTimerComponentData::DescribeClass(TClassBuilder<UFlowTimerComponentData>& Class)
{
    Class.Property<&UFlowTimerComponentData::TimerSeconds>("TimerSeconds", CPF_Edit);
    Class.Property<&UFlowTimerComponentData::TimerWarningTime>("TimerWarningTime", CPF_Edit);
}
