/*
 * Registers the abstract material base with the class system, adding nothing.
 */
#include "world/MaterialInterface.h"

IMPLEMENT_CLASS_FLAGS(UMaterialInterface, "/Script/Engine.MaterialInterface", CLASS_Abstract)
void UMaterialInterface::DescribeClass(TClassBuilder<UMaterialInterface>&) {}
