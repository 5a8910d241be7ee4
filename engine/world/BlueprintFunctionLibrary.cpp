/*
 * Registers the abstract base class under its script path, without any properties.
 */
#include "world/BlueprintFunctionLibrary.h"

IMPLEMENT_CLASS_FLAGS(UBlueprintFunctionLibrary, "/Script/Engine.BlueprintFunctionLibrary", CLASS_Abstract)
void UBlueprintFunctionLibrary::DescribeClass(TClassBuilder<UBlueprintFunctionLibrary>&) {}
