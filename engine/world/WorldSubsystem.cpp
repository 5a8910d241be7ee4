/*
 * Registers the world subsystems' base class as abstract, describing no members.
 */
#include "world/WorldSubsystem.h"

IMPLEMENT_CLASS_FLAGS(UWorldSubsystem, "/Script/Engine.WorldSubsystem", CLASS_Abstract)
void UWorldSubsystem::DescribeClass(TClassBuilder<UWorldSubsystem>&) {}
