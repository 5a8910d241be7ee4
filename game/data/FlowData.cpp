/*
 * Registers the base class of the flows as abstract, with no properties.
 */
#include "game/data/FlowData.h"

IMPLEMENT_CLASS_FLAGS(UFlowData, "/Script/Vantor.FlowData", CLASS_Abstract)
void UFlowData::DescribeClass(TClassBuilder<UFlowData>&) {}
