/*
 * Registers the abstract base class of subsystems, without properties.
 */
#include "world/Subsystem.h"

IMPLEMENT_CLASS_FLAGS(USubsystem, "/Script/Engine.Subsystem", CLASS_Abstract)
void USubsystem::DescribeClass(TClassBuilder<USubsystem>&) {}
