/*
 * Offers a function, callable by name through reflection, that flips the debug window's switch.
 * The state lives in the debug subsystem, not here; without that subsystem the call does nothing.
 */
#include "game/framework/DebugComponent.h"

#include "game/services/DebugSubsystem.h"

IMPLEMENT_CLASS(UDebugComponent, "/Script/Vantor.DebugComponent")
void UDebugComponent::DescribeClass(TClassBuilder<UDebugComponent>& Class)
{
    Class.Function<&UDebugComponent::ToggleDebugWindow>("ToggleDebugWindow");
}

UDebugComponent::UDebugComponent()
{
    PrimaryComponentTick.bCanEverTick = false;
}

void UDebugComponent::ToggleDebugWindow()
{
    if (UDebugSubsystem* Debug = GetDebugSubsystem(this))
    {
        Debug->bDebugWindowEnabled = !Debug->bDebugWindowEnabled;
    }
}
