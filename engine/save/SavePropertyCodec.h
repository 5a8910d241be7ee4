#pragma once

#include "core/Property.h"

class FSaveReader;
class FSaveWriter;

// How a save file holds one kind of property. A slot keeps only the few types that save objects use; a
// save-game class with a property of any other type cannot be written (a fault of the class, reported).
struct FSavePropertyCodec
{
    // Written beside each property, so that a file whose property changed type is refused, not misread.
    const char* TypeName;
    // False, with the writer's error set, for a value past a limit of the slot (SaveLimits.h).
    bool (*Write)(const void* Value, FSaveWriter& Writer);
    // Reads into Value; false, with the reader's error set, for bytes that do not make a value.
    bool (*Read)(void* Value, FSaveReader& Reader);
};

// The codec of a property type; null for a type that slots cannot hold.
const FSavePropertyCodec* FindSavePropertyCodec(const FPropertyType* Type);
