#pragma once

#include "core/CoreTypes.h"
#include "core/Json.h"
#include "core/PropertyReadContext.h"

#include <optional>
#include <string>
#include <string_view>

enum EPropertyFlags : uint32
{
    CPF_None = 0,
    // Set in assets and class defaults.
    CPF_Edit = 1u << 0,
    // Set on an actor placed in a level.
    CPF_EditInstance = 1u << 1,
    // Read from the configuration.
    CPF_Config = 1u << 2,
    // An object made inline inside its owner, written as {"Class": ..., "Properties": ...}.
    CPF_Instanced = 1u << 3,
    // Content may read it.
    CPF_ContentReadOnly = 1u << 4,
    CPF_EditAnywhere = CPF_Edit | CPF_EditInstance,
};

// How one C++ type is described, read from a file and copied. One instance per type, made by
// GetPropertyType<T>().
class FPropertyType
{
public:
    virtual ~FPropertyType() = default;
    virtual std::string Describe() const = 0;
    // Reads Json into Value; Value is null when the context only validates. Reports and returns false
    // when the JSON does not fit.
    virtual bool Read(void* Value, const FJson& Json, FPropertyReadContext& Context, uint32 Flags) const = 0;
    virtual void Copy(void* Destination, const void* Source) const = 0;
};

// One reflected member: its name, type and flags, and where it lives in its container (an object or a
// structure).
struct FProperty
{
    std::string Name;
    const FPropertyType* Type = nullptr;
    void* (*Address)(void* Container) = nullptr;
    uint32 Flags = CPF_None;
    // The least value a file may give an integer property; a file that gives less is refused, since the
    // game could not play with it.
    std::optional<int64> Minimum;

    bool IsSettableFrom(EPropertyTarget Target) const;
    void* ValuePtr(void* Container) const { return Address(Container); }
};
