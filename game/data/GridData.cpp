/*
 * Registers the base class of the boards as abstract, with no properties.
 */
#include "game/data/GridData.h"

IMPLEMENT_CLASS_FLAGS(UGridData, "/Script/Vantor.GridData", CLASS_Abstract)
void UGridData::DescribeClass(TClassBuilder<UGridData>&) {}
