/*
 * Registers the wrapped array as a property, so that content can fill it.
 */
#include "game/data/IntArray.h"

IMPLEMENT_STRUCT(FIntArray, "IntArray")
void FIntArray::DescribeStruct(TStructBuilder<FIntArray>& Struct)
{
    Struct.Property<&FIntArray::Ints>("Ints", CPF_Edit | CPF_ContentReadOnly);
}
