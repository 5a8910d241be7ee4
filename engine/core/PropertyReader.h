#pragma once

#include "core/Json.h"
#include "core/PropertyReadContext.h"

class UClass;
class UObject;
class FStructInfo;

// Reads a "Properties" object into Object (null in validation), property by property through the class's
// table. Unknown names, properties that cannot be set from the context's target and values that do not
// fit are reported; the others are still read, so one pass reports every fault of a file.
bool ReadProperties(UObject* Object, const UClass* Class, const FJson& Properties,
                    FPropertyReadContext& Context);

// Reads a structure's fields from a JSON object.
bool ReadStruct(void* Struct, const FStructInfo& Info, const FJson& Json, FPropertyReadContext& Context);

// Reads {"Class": path, "Properties": {...}} into a new object owned by the context's outer; in validation
// only checks it. Base limits the class.
bool ReadInlineObject(UObject** Result, UClass* Base, const FJson& Json, FPropertyReadContext& Context);
