/*
 * Maps the place a property is being set from to the one flag that allows it; a value outside the
 * enum is refused.
 */
#include "core/Property.h"

bool FProperty::IsSettableFrom(EPropertyTarget Target) const
{
    switch (Target)
    {
    case EPropertyTarget::Defaults:
        return (Flags & CPF_Edit) != 0;
    case EPropertyTarget::Instance:
        return (Flags & CPF_EditInstance) != 0;
    case EPropertyTarget::Config:
        return (Flags & CPF_Config) != 0;
    }
    return false;
}
