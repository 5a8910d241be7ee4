/*
 * Registers the swap settings with the reflection system, so that content can fill in the four
 * fields by name; game code then reads them through the class's getters.
 */
#include "game/data/SwapComponentData.h"

IMPLEMENT_CLASS(USwapComponentData, "/Script/Vantor.SwapComponentData")
void USwapComponentData::DescribeClass(TClassBuilder<USwapComponentData>& Class)
{
    Class.Property<&USwapComponentData::SwapTime>("SwapTime", CPF_Edit);
    Class.Property<&USwapComponentData::bCanSelectWhenSwapActive>("bCanSelectWhenSwapActive", CPF_Edit);
    Class.Property<&USwapComponentData::bCanSelectWhenFalling>("bCanSelectWhenFalling", CPF_Edit);
    Class.Property<&USwapComponentData::bCanSelectWhenDestroying>("bCanSelectWhenDestroying", CPF_Edit);
}
