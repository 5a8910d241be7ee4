#pragma once

#include "core/Class.h"

// A group of sounds that can be silenced together (music, effects). A class may name a parent class to
// group it under; stopping a class stops only the sounds of that class itself.
class USoundClass : public UObject
{
    DECLARE_CLASS(USoundClass, UObject)
public:
private:
    USoundClass* ParentClass = nullptr;
};
