/*
 * Sets up a component that only stores bindings and does not tick itself.
 */
#include "world/InputComponent.h"

IMPLEMENT_CLASS(UInputComponent, "/Script/Engine.InputComponent")
void UInputComponent::DescribeClass(TClassBuilder<UInputComponent>&) {}

UInputComponent::UInputComponent()
{
    PrimaryComponentTick.bCanEverTick = false;
}
